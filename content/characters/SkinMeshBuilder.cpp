#include "content/characters/SkinMeshBuilder.h"

#include <array>
#include <cmath>

namespace content::humanoid {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

void SkinMeshBuilder::add(int bone, Vector3 p, Vector3 n, Swatch s) {
    vertices_.push_back(p);
    normals_.push_back(n.Normalized());
    uv_.push_back(SwatchUV(s));
    engine::BoneWeight w;
    w.boneIndex0 = bone;
    weights_.push_back(w);
}

SkinMeshBuilder& SkinMeshBuilder::Box(int bone, Vector3 center, Vector3 size, Swatch swatch,
                                      Vector3 rotation) {
    const Matrix4x4 rest = RestMatrix(bone);
    const Quaternion q = Quaternion::Euler(rotation);
    // Each face: its normal and two edges u, v with Cross(u, v) = normal (clockwise from outside).
    const std::array<std::array<Vector3, 3>, 6> faces = {{
        {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}},
        {Vector3{0, 1, 0}, Vector3{0, 0, 1}, Vector3{1, 0, 0}},
        {Vector3{0, 0, 1}, Vector3{1, 0, 0}, Vector3{0, 1, 0}},
        {Vector3{-1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 1, 0}},
        {Vector3{0, -1, 0}, Vector3{1, 0, 0}, Vector3{0, 0, 1}},
        {Vector3{0, 0, -1}, Vector3{0, 1, 0}, Vector3{1, 0, 0}},
    }};
    for (const auto& f : faces) {
        Vector3 n = f[0], u = f[1], v = f[2];
        auto corner = [&](float a, float b) {
            Vector3 local = Vector3::Scale(n * 0.5f + u * a + v * b, size);
            return rest.MultiplyPoint3x4(center + q * local);
        };
        Vector3 wn = q * n;
        auto base = static_cast<uint32_t>(vertices_.size());
        add(bone, corner(-0.5f, -0.5f), wn, swatch);
        add(bone, corner(0.5f, -0.5f), wn, swatch);
        add(bone, corner(-0.5f, 0.5f), wn, swatch);
        add(bone, corner(0.5f, 0.5f), wn, swatch);
        triangles_.insert(triangles_.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
    return *this;
}

SkinMeshBuilder& SkinMeshBuilder::Capsule(int bone, Vector3 center, float radius, float length, Swatch swatch,
                                          Vector3 rotation) {
    const Matrix4x4 rest = RestMatrix(bone);
    const Quaternion q = Quaternion::Euler(rotation);
    constexpr int Segments = 8;
    const float half = std::max(0.f, length * 0.5f - radius);
    // Rings from the bottom pole to the top: (height of the ring's centre, ring radius, normal y).
    struct Ring {
        float y, r, ny;
    };
    std::vector<Ring> rings;
    const float angles[] = {-90.f, -50.f, -20.f};
    for (float a : angles) {
        float rad = a * engine::Mathf::Deg2Rad;
        rings.push_back({-half + std::sin(rad) * radius, std::cos(rad) * radius, std::sin(rad)});
    }
    rings.push_back({-half, radius, 0.f});
    rings.push_back({half, radius, 0.f});
    for (int i = 2; i >= 0; --i) {
        float rad = -angles[i] * engine::Mathf::Deg2Rad;
        rings.push_back({half + std::sin(rad) * radius, std::cos(rad) * radius, std::sin(rad)});
    }
    auto base = static_cast<uint32_t>(vertices_.size());
    for (const Ring& ring : rings)
        for (int s = 0; s <= Segments; ++s) {
            float a = static_cast<float>(s) / Segments * 2.f * engine::Mathf::PI;
            Vector3 dir{std::sin(a), 0.f, std::cos(a)};
            Vector3 local{dir.x * ring.r, ring.y, dir.z * ring.r};
            Vector3 n{dir.x * std::sqrt(std::max(0.f, 1.f - ring.ny * ring.ny)), ring.ny,
                      dir.z * std::sqrt(std::max(0.f, 1.f - ring.ny * ring.ny))};
            add(bone, rest.MultiplyPoint3x4(center + q * local), q * n, swatch);
        }
    const uint32_t stride = Segments + 1;
    for (uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (uint32_t s = 0; s < Segments; ++s) {
            uint32_t a = base + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            // Seen from outside the ring runs clockwise upwards.
            triangles_.insert(triangles_.end(), {a, b, c, b, d, c});
        }
    return *this;
}

std::shared_ptr<engine::Mesh> SkinMeshBuilder::Build(std::string name) const {
    auto m = std::make_shared<engine::Mesh>();
    m->name = std::move(name);
    m->SetVertices(vertices_);
    m->SetNormals(normals_);
    m->SetUV(uv_);
    m->SetTriangles(triangles_);
    m->SetBoneWeights(weights_);
    std::vector<Matrix4x4> bind;
    for (int b = 0; b < BoneCount; ++b)
        bind.push_back(RestMatrix(b).Inverse());
    m->SetBindposes(std::move(bind));
    return m;
}

std::vector<std::string> SlotNames() {
    std::vector<std::string> out;
    for (const BoneDef& b : Bones())
        out.push_back(b.name);
    return out;
}

} // namespace content::humanoid

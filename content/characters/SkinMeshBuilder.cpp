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
    Piece p;
    p.bone = bone;
    p.center = center;
    p.size = size;
    p.rotation = rotation;
    p.swatch = swatch;
    pieces_.push_back(p);
    box(p);
    return *this;
}

SkinMeshBuilder& SkinMeshBuilder::Capsule(int bone, Vector3 center, float radius, float length, Swatch swatch,
                                          Vector3 rotation) {
    Piece p;
    p.capsule = true;
    p.bone = bone;
    p.center = center;
    p.radius = radius;
    p.length = length;
    p.rotation = rotation;
    p.swatch = swatch;
    pieces_.push_back(p);
    capsule(p, 8, 0);
    return *this;
}

bool SkinMeshBuilder::plate(const Piece& p) {
    return !p.capsule && std::min({p.size.x, p.size.y, p.size.z}) < 0.007f;
}

void SkinMeshBuilder::box(const Piece& p, bool frontOnly) {
    const Matrix4x4 rest = RestMatrix(p.bone);
    const Quaternion q = Quaternion::Euler(p.rotation);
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
            Vector3 local = Vector3::Scale(n * 0.5f + u * a + v * b, p.size);
            return rest.MultiplyPoint3x4(p.center + q * local);
        };
        Vector3 wn = q * n;
        if (frontOnly && (std::fabs(Vector3::Dot(Vector3::Scale(n, p.size), n)) > 0.007f ||
                          Vector3::Dot(wn, p.center) <= 0.f))
            continue;
        auto base = static_cast<uint32_t>(vertices_.size());
        add(p.bone, corner(-0.5f, -0.5f), wn, p.swatch);
        add(p.bone, corner(0.5f, -0.5f), wn, p.swatch);
        add(p.bone, corner(-0.5f, 0.5f), wn, p.swatch);
        add(p.bone, corner(0.5f, 0.5f), wn, p.swatch);
        triangles_.insert(triangles_.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
}

void SkinMeshBuilder::capsule(const Piece& p, int around, int bands) {
    const Matrix4x4 rest = RestMatrix(p.bone);
    const Quaternion q = Quaternion::Euler(p.rotation);
    const float radius = p.radius;
    const float half = std::max(0.f, p.length * 0.5f - radius);
    // Rings from the bottom pole to the top: (height of the ring's centre, ring radius, normal y).
    struct Ring {
        float y, r, ny;
    };
    std::vector<float> angles;
    if (bands == 0)
        angles = {-90.f, -50.f, -20.f};
    else
        for (int i = 0; i < bands; ++i)
            angles.push_back(-90.f + 90.f * static_cast<float>(i) / static_cast<float>(bands));
    std::vector<Ring> rings;
    for (float a : angles) {
        float rad = a * engine::Mathf::Deg2Rad;
        rings.push_back({-half + std::sin(rad) * radius, std::cos(rad) * radius, std::sin(rad)});
    }
    rings.push_back({-half, radius, 0.f});
    rings.push_back({half, radius, 0.f});
    for (auto i = static_cast<int>(angles.size()) - 1; i >= 0; --i) {
        float rad = -angles[static_cast<std::size_t>(i)] * engine::Mathf::Deg2Rad;
        rings.push_back({half + std::sin(rad) * radius, std::cos(rad) * radius, std::sin(rad)});
    }
    auto base = static_cast<uint32_t>(vertices_.size());
    for (const Ring& ring : rings)
        for (int s = 0; s <= around; ++s) {
            float a = static_cast<float>(s) / static_cast<float>(around) * 2.f * engine::Mathf::PI;
            Vector3 dir{std::sin(a), 0.f, std::cos(a)};
            Vector3 local{dir.x * ring.r, ring.y, dir.z * ring.r};
            Vector3 n{dir.x * std::sqrt(std::max(0.f, 1.f - ring.ny * ring.ny)), ring.ny,
                      dir.z * std::sqrt(std::max(0.f, 1.f - ring.ny * ring.ny))};
            add(p.bone, rest.MultiplyPoint3x4(p.center + q * local), q * n, p.swatch);
        }
    const auto stride = static_cast<uint32_t>(around + 1);
    const auto last = static_cast<uint32_t>(rings.size() - 2);
    for (uint32_t r = 0; r + 1 < rings.size(); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(around); ++s) {
            uint32_t a = base + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            // Seen from outside the ring runs clockwise upwards. The coarse copies leave out
            // the triangles that the poles' rings of one point make empty.
            if (bands == 0 || r != 0) triangles_.insert(triangles_.end(), {a, b, c});
            if (bands == 0 || r != last) triangles_.insert(triangles_.end(), {b, d, c});
        }
}

namespace {

// Every part of a figure changes level at the same distance, set by the figure's roundest
// piece (a skirt's thigh), so no figure shows parts of two levels.
constexpr float FigureRoundRadius = 0.105f;

std::shared_ptr<engine::Mesh> finish(std::string name, std::vector<Vector3> vertices,
                                     std::vector<Vector3> normals, std::vector<engine::Vector2> uv,
                                     std::vector<uint32_t> triangles,
                                     std::vector<engine::BoneWeight> weights) {
    auto m = std::make_shared<engine::Mesh>();
    m->name = std::move(name);
    m->SetVertices(std::move(vertices));
    m->SetNormals(std::move(normals));
    m->SetUV(std::move(uv));
    m->SetTriangles(std::move(triangles));
    m->SetBoneWeights(std::move(weights));
    std::vector<Matrix4x4> bind;
    for (int b = 0; b < BoneCount; ++b)
        bind.push_back(RestMatrix(b).Inverse());
    m->SetBindposes(std::move(bind));
    return m;
}

} // namespace

// The full mesh's capsules are octagons with three rings to each pole, like the engine's
// first low-detail level of its capsule; the copies follow its coarser levels (see
// DetailPixels): level 2 and 3 draw hexagons with two rings to a pole, level 4 squares
// with pointed ends. Boxes stay as they are, but for the plates of a face, which keep only
// their front.
std::shared_ptr<engine::Mesh> SkinMeshBuilder::Build(std::string name) const {
    auto m = finish(name, vertices_, normals_, uv_, triangles_, weights_);
    float round = 0.f;
    bool plates = false;
    for (const Piece& p : pieces_) {
        if (p.capsule) round = std::max(round, p.radius);
        plates = plates || plate(p);
    }
    if (round <= 0.f && !plates) return m;
    auto coarse = [&](int around, int bands) {
        SkinMeshBuilder c;
        for (const Piece& p : pieces_)
            p.capsule ? c.capsule(p, around, bands) : c.box(p, plate(p));
        return finish(name, c.vertices_, c.normals_, c.uv_, c.triangles_, c.weights_);
    };
    auto hexagons = coarse(6, 2);
    m->SetLowDetail({nullptr, hexagons, hexagons, round > 0.f ? coarse(4, 1) : hexagons},
                    std::max(round, FigureRoundRadius));
    return m;
}

std::vector<std::string> SlotNames() {
    std::vector<std::string> out;
    for (const BoneDef& b : Bones())
        out.push_back(b.name);
    return out;
}

} // namespace content::humanoid

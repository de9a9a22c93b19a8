/*
 * Builds the primitive shapes, holds vertex data, and supplies what is derived from it: bounds,
 * normals, the bone slots in use and coarser copies. The shape functions collect points and
 * triangles in a Builder, whose finish passes them to a new Mesh through the ordinary setters.
 * Setters of vertex and bone data end in touch(), and WeightedSlots rebuilds its list whenever
 * version_ differs from the one it last worked from. Triangles are wound so that Cross(b - a, c -
 * a) points out of the surface, which the shapes and RecalculateNormals both rely on.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Matrix4x4.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace engine {

namespace {

// The counter is atomic so that meshes made on different threads get different ids. The first id
// is 1.
uint64_t nextMeshId() {
    static std::atomic<uint64_t> n{0};
    return ++n;
}

// The vertex lists grow together in add, so one index names the same vertex in all of them.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<uint32_t> t;

    uint32_t add(Vector3 p, Vector3 normal, Vector2 tex) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(tex);
        return static_cast<uint32_t>(v.size() - 1);
    }
    // Skips triangles that collapse at a pole.
    void tri(uint32_t a, uint32_t b, uint32_t c) {
        // Compares places, not indices: the vertices of a pole ring have different indices but
        // share one point.
        if (v[a] == v[b] || v[b] == v[c] || v[a] == v[c]) return;
        t.insert(t.end(), {a, b, c});
    }
    // Moves the lists out, so this is the last call on a Builder.
    std::shared_ptr<Mesh> finish(const char* name) {
        auto m = std::make_shared<Mesh>();
        m->name = name;
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetUV(std::move(uv));
        m->SetTriangles(std::move(t));
        return m;
    }
};

// A profile point: distance from the y axis, height, and the outward normal in (r, y).
struct ProfilePoint {
    // The normal need not have unit length, as lathe normalises it; v becomes the texture
    // coordinate unchanged.
    float r, y, nr, ny, v;
};

// Revolves a profile (bottom to top) about the y axis. Angle 0 is +z and angles grow toward +x.
void lathe(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
    const uint32_t first = static_cast<uint32_t>(b.v.size());
    // One vertex more than there are segments: the last repeats the first one's place but carries
    // u = 1 instead of 0, so the texture does not run backwards across the seam.
    const uint32_t ring = static_cast<uint32_t>(segments + 1);
    for (const auto& p : profile)
        for (int j = 0; j <= segments; ++j) {
            float a = 2.f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            float s = std::sin(a), c = std::cos(a);
            b.add({p.r * s, p.y, p.r * c}, Vector3{p.nr * s, p.ny, p.nr * c}.Normalized(),
                  {static_cast<float>(j) / static_cast<float>(segments), p.v});
        }
    // Written as i + 1 because size() - 1 would wrap around for an empty profile.
    for (uint32_t i = 0; i + 1 < profile.size(); ++i)
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            // With 24 segments a ring has 25 vertices, so for first = 0, i = 1, j = 2 the corners
            // are 27, 28, 52 and 53.
            uint32_t a = first + i * ring + j, bb = a + 1, c = a + ring, d = c + 1;
            b.tri(a, bb, c);
            b.tri(bb, d, c);
        }
}

// A disc at height y facing up (+1) or down (-1).
void cap(Builder& b, float y, float radius, float facing, int segments) {
    // A cap has its own rim vertices instead of sharing the side's: their normals point along y
    // while the side's point outward, which keeps the edge hard.
    uint32_t centre = b.add({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
    uint32_t first = static_cast<uint32_t>(b.v.size());
    for (int j = 0; j <= segments; ++j) {
        float a = 2.f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
        float s = std::sin(a), c = std::cos(a);
        b.add({radius * s, y, radius * c}, {0, facing, 0}, {0.5f + 0.5f * s, 0.5f + 0.5f * c});
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        // Angles run from +z toward +x, so rising order faces up; a downward cap needs the
        // reverse.
        if (facing > 0)
            b.tri(centre, first + j, first + j + 1);
        else
            b.tri(centre, first + j + 1, first + j);
    }
}

// Quarter or half circle of the given centre height, from angle lo to hi (radians, -pi/2 is
// the bottom pole).
void arc(std::vector<ProfilePoint>& out, float centreY, float radius, float lo, float hi, int steps,
         float vLo, float vHi) {
    for (int i = 0; i <= steps; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        float a = lo + (hi - lo) * f;
        float c = std::cos(a), s = std::sin(a);
        // The cosine of a float pi/2 is not quite zero. Snapping the radius to 0 brings a pole's
        // ring onto one point, where Builder::tri can recognise and drop the collapsed triangles.
        out.push_back(
            {std::fabs(c) < 1e-6f ? 0.f : radius * c, centreY + radius * s, c, s, vLo + (vHi - vLo) * f});
    }
}

std::shared_ptr<Mesh> cube() {
    Builder b;
    // Each face: its normal and two edge directions u, v with Cross(u, v) = normal.
    const std::array<std::array<Vector3, 3>, 6> faces = {{
        {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}},
        {Vector3{0, 1, 0}, Vector3{0, 0, 1}, Vector3{1, 0, 0}},
        {Vector3{0, 0, 1}, Vector3{1, 0, 0}, Vector3{0, 1, 0}},
        {Vector3{-1, 0, 0}, Vector3{0, 0, 1}, Vector3{0, 1, 0}},
        {Vector3{0, -1, 0}, Vector3{1, 0, 0}, Vector3{0, 0, 1}},
        {Vector3{0, 0, -1}, Vector3{0, 1, 0}, Vector3{1, 0, 0}},
    }};
    // Four vertices per face, 24 in all: the three faces that meet at a corner need different
    // normals there.
    for (const auto& f : faces) {
        Vector3 n = f[0], u = f[1], v = f[2];
        Vector3 c = n * 0.5f;
        // u runs to the viewer's left in a left-handed view of the face, hence 1 - s.
        uint32_t v0 = b.add(c - u * 0.5f - v * 0.5f, n, {1, 0});
        uint32_t v1 = b.add(c + u * 0.5f - v * 0.5f, n, {0, 0});
        uint32_t v2 = b.add(c - u * 0.5f + v * 0.5f, n, {1, 1});
        uint32_t v3 = b.add(c + u * 0.5f + v * 0.5f, n, {0, 1});
        // v0 to v1 is u and v0 to v2 is v, so the winding follows Cross(u, v) and faces along the
        // normal.
        b.tri(v0, v1, v2);
        b.tri(v1, v3, v2);
    }
    return b.finish("Cube");
}

// Round primitives: `segments` around the y axis, `steps` from pole to pole (halved per end
// cap of a capsule).
std::shared_ptr<Mesh> sphere(int segments = 24, int steps = 16) {
    Builder b;
    std::vector<ProfilePoint> p;
    arc(p, 0.f, 0.5f, -Mathf::PI / 2, Mathf::PI / 2, steps, 0.f, 1.f);
    // At the defaults, 16 bands of 24 quads would be 768 triangles; 24 collapse at each pole,
    // leaving 720.
    lathe(b, p, segments);
    return b.finish("Sphere");
}

std::shared_ptr<Mesh> capsule(int segments = 24, int steps = 16) {
    Builder b;
    std::vector<ProfilePoint> p;
    // The two arcs end and begin at the same radius, at heights -0.5 and 0.5, so the band lathe
    // draws between them is the straight side. It takes the texture from 0.25 to 0.75, and the
    // whole capsule is 2 high.
    arc(p, -0.5f, 0.5f, -Mathf::PI / 2, 0.f, steps / 2, 0.f, 0.25f);
    arc(p, 0.5f, 0.5f, 0.f, Mathf::PI / 2, steps / 2, 0.75f, 1.f);
    lathe(b, p, segments);
    return b.finish("Capsule");
}

std::shared_ptr<Mesh> cylinder(int segments = 24) {
    Builder b;
    // Two profile points make the side one band, 2 high; both normals point straight out.
    lathe(b, {{0.5f, -1.f, 1.f, 0.f, 0.f}, {0.5f, 1.f, 1.f, 0.f, 1.f}}, segments);
    cap(b, 1.f, 0.5f, 1.f, segments);
    cap(b, -1.f, 0.5f, -1.f, segments);
    return b.finish("Cylinder");
}

std::shared_ptr<Mesh> plane() {
    Builder b;
    const int cells = 10;
    for (int zi = 0; zi <= cells; ++zi)
        for (int xi = 0; xi <= cells; ++xi) {
            // The grid spans -5 to 5 on x and z in steps of one: 121 vertices and 200 triangles.
            float x = -5.f + static_cast<float>(xi), z = -5.f + static_cast<float>(zi);
            b.add({x, 0, z}, {0, 1, 0}, {static_cast<float>(xi) / cells, static_cast<float>(zi) / cells});
        }
    for (uint32_t zi = 0; zi < cells; ++zi)
        for (uint32_t xi = 0; xi < cells; ++xi) {
            uint32_t a = zi * (cells + 1) + xi, bb = a + 1, c = a + cells + 1, d = c + 1;
            b.tri(a, c, bb);
            b.tri(bb, c, d);
        }
    return b.finish("Plane");
}

std::shared_ptr<Mesh> quad() {
    Builder b;
    // Faces -z, so a camera looking along +z sees the front with u growing to its right.
    Vector3 n{0, 0, -1};
    uint32_t v0 = b.add({-0.5f, -0.5f, 0}, n, {0, 0});
    uint32_t v1 = b.add({0.5f, -0.5f, 0}, n, {1, 0});
    uint32_t v2 = b.add({-0.5f, 0.5f, 0}, n, {0, 1});
    uint32_t v3 = b.add({0.5f, 0.5f, 0}, n, {1, 1});
    b.tri(v0, v2, v1);
    b.tri(v1, v2, v3);
    return b.finish("Quad");
}

} // namespace

// Needs lo no greater than hi on each axis, or the extents turn negative.
void Bounds::SetMinMax(Vector3 lo, Vector3 hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

// A box of zero size still counts as the point at its centre. A union must therefore start from
// its first member, not from an empty box, or it would take in that point as well.
void Bounds::Encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
              {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

void Bounds::Encapsulate(const Bounds& o) {
    // Two opposite corners are enough for a box aligned to the axes.
    Encapsulate(o.min());
    Encapsulate(o.max());
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

Bounds Bounds::Transformed(const Matrix4x4& m) const {
    // Centre moves as a point; each new half-extent sums the absolute matrix row times the old.
    Bounds r;
    r.center = m.MultiplyPoint3x4(center);
    for (int row = 0; row < 3; ++row) {
        // The absolute values pick the corner farthest out along this axis. Half-extents of 0.5
        // turned 45 degrees about z become about 0.707 in x and y and stay 0.5 in z, so the new
        // box holds the turned one but may be looser.
        float e = std::fabs(m(row, 0)) * extents.x + std::fabs(m(row, 1)) * extents.y +
                  std::fabs(m(row, 2)) * extents.z;
        (row == 0 ? r.extents.x : row == 1 ? r.extents.y : r.extents.z) = e;
    }
    return r;
}

Mesh::Mesh() : id_(nextMeshId()) {}

// Lists in rising order the bind pose slots that some positive weight uses. The extra slot one
// past the last bind pose stands for whatever has no bind pose: with 3 bind poses and weights on
// bones 0, 2 and 7 the list is 0, 2, 3. The reference is to a cache that a later call may rewrite
// once the mesh has changed.
const std::vector<int>& Mesh::WeightedSlots() const {
    if (weightedVersion_ == version_) return weightedSlots_;
    const int own = static_cast<int>(bindposes_.size());
    std::vector<char> used(static_cast<std::size_t>(own) + 1, 0);
    auto mark = [&](int slot, float weight) {
        if (weight > 0.f) used[static_cast<std::size_t>(slot >= 0 && slot < own ? slot : own)] = 1;
    };
    for (const BoneWeight& w : boneWeights_) {
        mark(w.boneIndex0, w.weight0);
        mark(w.boneIndex1, w.weight1);
        mark(w.boneIndex2, w.weight2);
        mark(w.boneIndex3, w.weight3);
    }
    // Vertices beyond the weight list belong to the extra slot too. A mesh with vertices but
    // neither weights nor bind poses thus yields just slot 0.
    if (boneWeights_.size() < vertices_.size()) used[static_cast<std::size_t>(own)] = 1;
    weightedSlots_.clear();
    for (int s = 0; s <= own; ++s)
        if (used[static_cast<std::size_t>(s)]) weightedSlots_.push_back(s);
    weightedVersion_ = version_;
    return weightedSlots_;
}

// The copy is a mesh in its own right with a new id; low-detail copies and the slot cache are not
// carried over.
Mesh::Mesh(const Mesh& o)
    : name(o.name), vertices_(o.vertices_), normals_(o.normals_), uv_(o.uv_), triangles_(o.triangles_),
      boneWeights_(o.boneWeights_), bindposes_(o.bindposes_), bounds_(o.bounds_), id_(nextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& o) {
    if (this == &o) return *this;
    name = o.name;
    vertices_ = o.vertices_;
    normals_ = o.normals_;
    uv_ = o.uv_;
    triangles_ = o.triangles_;
    boneWeights_ = o.boneWeights_;
    bindposes_ = o.bindposes_;
    bounds_ = o.bounds_;
    // The target keeps its id, so touch() has to mark that the contents are new.
    touch();
    return *this;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // Only the bounds follow the vertices by themselves. Normals stay as they were until set or
    // recalculated.
    RecalculateBounds();
    touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    normals_ = std::move(normals);
    touch();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    touch();
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles) {
    // Indices are stored unchecked; IsValid is what compares them with the vertex count.
    triangles_ = std::move(triangles);
    touch();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    boneWeights_.clear();
    bindposes_.clear();
    bounds_ = {};
    touch();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    boneWeights_ = std::move(weights);
    touch();
}

void Mesh::SetBindposes(std::vector<Matrix4x4> bindposes) {
    bindposes_ = std::move(bindposes);
    touch();
}

// Sums the face normals at each vertex index, then normalises, so set vertices and triangles
// first. Faces that share an index are smoothed together, while vertices doubled at one place, as
// on the cube, keep separate normals and a hard edge.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    // The bound i + 2 ignores an unfinished triangle at the end: 7 indices are read as two
    // triangles.
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
        // The cross product's length is twice the area: larger faces weigh more.
        Vector3 f = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += f;
        n[b] += f;
        n[c] += f;
    }
    for (auto& v : n)
        v = v.Normalized();
    normals_ = std::move(n);
    touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex; starting from zero would stretch the box to the origin.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    bounds_.SetMinMax(lo, hi);
}

// Reports the first problem found and leaves the text behind why untouched when the mesh passes.
// Normals, texture coordinates and bone weights may be missing, but if present there must be one
// per vertex.
bool Mesh::IsValid(std::string* why) const {
    auto no = [&](std::string text) {
        if (why) *why = std::move(text);
        return false;
    };
    if (!normals_.empty() && normals_.size() != vertices_.size())
        return no("mesh '" + name + "' has " + std::to_string(normals_.size()) + " normals for " +
                  std::to_string(vertices_.size()) + " vertices");
    if (!uv_.empty() && uv_.size() != vertices_.size())
        return no("mesh '" + name + "' has " + std::to_string(uv_.size()) + " texture coordinates for " +
                  std::to_string(vertices_.size()) + " vertices");
    if (!boneWeights_.empty() && boneWeights_.size() != vertices_.size())
        return no("mesh '" + name + "' has " + std::to_string(boneWeights_.size()) + " bone weights for " +
                  std::to_string(vertices_.size()) + " vertices");
    if (triangles_.size() % 3 != 0) return no("mesh '" + name + "' has a triangle list that is not whole");
    for (uint32_t i : triangles_)
        if (i >= vertices_.size())
            return no("mesh '" + name + "' names vertex " + std::to_string(i) + " of " +
                      std::to_string(vertices_.size()));
    return true;
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere:
        return sphere();
    case PrimitiveType::Capsule:
        return capsule();
    case PrimitiveType::Cylinder:
        return cylinder();
    case PrimitiveType::Cube:
        return cube();
    case PrimitiveType::Plane:
        return plane();
    case PrimitiveType::Quad:
        return quad();
    }
    // Reached only by a value outside the named types, which then gets a cube.
    return cube();
}

// Builds each shape on first request and hands the same mesh to every caller, so an edit shows
// wherever it is used; CreatePrimitive gives a separate one. The type's value is the array index
// and must stay within 0 to 5.
const std::shared_ptr<Mesh>& Mesh::SharedPrimitive(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, 6> shared;
    auto& slot = shared[static_cast<std::size_t>(type)];
    if (!slot) slot = CreatePrimitive(type);
    return slot;
}

const Mesh* Mesh::LowDetailOf(const Mesh* mesh, int level) {
    // Each level halves, or nearly, what the one before draws: alike while the shape's round
    // radius stays under the level's size on screen (see DetailLevelOnScreen). The coarser
    // ones are polygons around: their mesh box is a little narrower on one side (culling
    // keeps using the full mesh's box).
    struct Coarse {
        PrimitiveType type;
        std::array<std::shared_ptr<Mesh>, LowDetailLevels> levels;
    };
    static const std::array<Coarse, 3> copies = {{
        {PrimitiveType::Sphere, {sphere(8, 6), sphere(6, 4), sphere(5, 4), sphere(4, 2)}},
        {PrimitiveType::Capsule, {capsule(8, 6), capsule(6, 4), capsule(5, 4), capsule(4, 2)}},
        {PrimitiveType::Cylinder, {cylinder(8), cylinder(6), cylinder(5), cylinder(4)}},
    }};
    if (!mesh || level < 1) return nullptr;
    // Level 1 is index 0, and a level past the last gets the coarsest copy.
    const std::size_t at = static_cast<std::size_t>(std::min(level, LowDetailLevels) - 1);
    if (mesh->hasLowDetail()) {
        const Mesh* own = at < mesh->lowDetail_.size() ? mesh->lowDetail_[at].get() : nullptr;
        // A gap in the mesh's own copies falls back to the full mesh, while null is kept for
        // meshes that have no copies.
        return own ? own : mesh;
    }
    for (const Coarse& c : copies)
        if (mesh == SharedPrimitive(c.type).get()) return c.levels[at].get();
    return nullptr;
}

void Mesh::SetLowDetail(std::vector<std::shared_ptr<Mesh>> copies, float roundRadius) {
    // Pads a short list with nulls and cuts a long one, giving one entry per level.
    copies.resize(static_cast<std::size_t>(LowDetailLevels));
    // A copy of its own copies, or of this mesh, would never be drawn as asked.
    for (auto& c : copies)
        if (c && (c.get() == this || c->hasLowDetail())) c = nullptr;
    const bool any = std::any_of(copies.begin(), copies.end(), [](const auto& c) { return c != nullptr; });
    // A list with nothing usable is stored as empty, not as a row of nulls, and its radius as 0.
    lowDetail_ = any ? std::move(copies) : std::vector<std::shared_ptr<Mesh>>{};
    lowDetailRadius_ = any ? std::max(roundRadius, 0.f) : 0.f;
}

// Gives the same names that the shape functions pass to finish, and "Mesh" for a value outside the
// named types.
const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Sphere:
        return "Sphere";
    case PrimitiveType::Capsule:
        return "Capsule";
    case PrimitiveType::Cylinder:
        return "Cylinder";
    case PrimitiveType::Cube:
        return "Cube";
    case PrimitiveType::Plane:
        return "Plane";
    case PrimitiveType::Quad:
        return "Quad";
    }
    return "Mesh";
}

} // namespace engine

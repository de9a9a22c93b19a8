#pragma once
// Triangle meshes and the primitive shapes.
//
// Winding: a triangle (a, b, c) faces the side that Cross(b - a, c - a) points to. In the
// engine's left-handed space that is clockwise seen from the front, as on screen.
//
// Primitive sizes, centred on the origin: cube 1 on a side; sphere of radius 0.5; capsule and
// cylinder of radius 0.5 and height 2 along y; plane of 10 x 10 in x-z facing +y, cut into
// 10 x 10 squares; quad of 1 x 1 in x-y facing -z (towards a camera that looks along +z).
#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents; // half the size

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi);
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    bool Contains(Vector3 point) const;
    // The box around this one after a transform.
    Bounds Transformed(const Matrix4x4& m) const;
};

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

// Up to four bones move a vertex of a skinned mesh; the indexes are slots of the skinned
// renderer's bone list, the weights add up to 1 (unused slots weigh 0).
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 1.f, weight1 = 0.f, weight2 = 0.f, weight3 = 0.f;
};

class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

    // Setting vertices recomputes the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUV(std::vector<Vector2> uv);
    void SetTriangles(std::vector<uint32_t> triangles);
    void Clear();

    // Skinning: a weight per vertex (or none), and per bone slot the inverse of the bone's
    // matrix at binding time, relative to the mesh's own space.
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    void SetBindposes(std::vector<Matrix4x4> bindposes);
    // The bone slots some vertex has a weight on, ascending; a slot past the bind poses, or a
    // vertex without a weight, is listed as bindposes().size(). Kept until the mesh changes.
    const std::vector<int>& WeightedSlots() const;

    // Smooth normals: each vertex gets the area-weighted sum of its triangles' facing.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Normals and UVs empty or one per vertex; whole triangles; indices in range.
    bool IsValid(std::string* why = nullptr) const;

    // Unique per mesh object; `version` moves on with every change, so a GPU copy knows when
    // to refresh.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    // A new mesh of the primitive.
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // One mesh per primitive shared by everything that uses it (do not edit it).
    static const std::shared_ptr<Mesh>& SharedPrimitive(PrimitiveType type);
    // A coarser mesh of the same shape for a shared round primitive (sphere, capsule,
    // cylinder), which a renderer may draw when the shape is small on screen; null otherwise.
    // Level 1 is coarse, each level up to LowDetailLevels coarser still (higher levels give
    // the coarsest), the last for shapes a few pixels across.
    // A mesh given copies of its own (SetLowDetail) gets them by level, or itself for a level
    // given none.
    static constexpr int LowDetailLevels = 4;
    static const Mesh* LowDetailOf(const Mesh* mesh, int level = 1);
    // Coarser copies of this mesh by level (null: this mesh at that level), drawn where
    // `roundRadius`, the radius of the round pieces the copies coarsen, is as small on screen
    // as DetailPixels allows (see DetailLevelOnScreen). The copies must weigh the same bone
    // slots. Any edit of the mesh, or a copy of it, drops them.
    void SetLowDetail(std::vector<std::shared_ptr<Mesh>> copies, float roundRadius);
    bool hasLowDetail() const { return !lowDetail_.empty(); }
    float lowDetailRadius() const { return lowDetailRadius_; }

private:
    void touch() {
        ++version_;
        lowDetail_.clear();
    }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<uint32_t> triangles_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    Bounds bounds_;
    uint64_t id_;
    uint64_t version_ = 1;
    mutable std::vector<int> weightedSlots_;
    std::vector<std::shared_ptr<Mesh>> lowDetail_;
    float lowDetailRadius_ = 0.f;
    mutable uint64_t weightedVersion_ = 0;
};

const char* PrimitiveName(PrimitiveType type);

} // namespace engine

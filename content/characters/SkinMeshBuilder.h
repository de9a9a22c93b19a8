#pragma once
// Builds low-poly skinned meshes for the humanoid skeleton from boxes and capsules, each fixed to
// one bone and painted with one palette swatch. Every mesh has a slot for each bone of the
// skeleton, in skeleton order, with the bones' rest matrices as bind poses, so any of these
// meshes can be put on any renderer bound to the skeleton (a look swaps meshes, never slots).
// Vertices are in the figure's space at rest. Each mesh carries coarser copies of itself for
// far figures (Mesh::SetLowDetail), so a swapped part brings its own.
#include "content/characters/HumanoidPalette.h"
#include "content/characters/HumanoidSkeleton.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace content::humanoid {

class SkinMeshBuilder {
public:
    // A box of `size` centred at `center` in the bone's space, turned by `rotation` (Euler degrees).
    SkinMeshBuilder& Box(int bone, engine::Vector3 center, engine::Vector3 size, Swatch swatch,
                         engine::Vector3 rotation = {});
    // A capsule along the bone's y axis: `length` from end to end, `radius` thick.
    SkinMeshBuilder& Capsule(int bone, engine::Vector3 center, float radius, float length, Swatch swatch,
                             engine::Vector3 rotation = {});
    // The mesh, with coarser copies for far figures when it has capsules (see Build's notes).
    std::shared_ptr<engine::Mesh> Build(std::string name) const;

private:
    struct Piece {
        bool capsule = false;
        int bone = 0;
        engine::Vector3 center, size, rotation;
        float radius = 0.f, length = 0.f;
        Swatch swatch{};
    };
    void add(int bone, engine::Vector3 p, engine::Vector3 n, Swatch s);
    // `frontOnly`: a plate (a face's eye, brow or mouth) keeps only its face turned away from
    // the bone; the one behind lies on what it is stuck to, its edges are too thin to see far.
    void box(const Piece& p, bool frontOnly = false);
    static bool plate(const Piece& p);
    // `around` sides, `bands` rings from each pole to the straight part (0: the full capsule).
    void capsule(const Piece& p, int around, int bands);
    std::vector<Piece> pieces_;
    std::vector<engine::Vector3> vertices_, normals_;
    std::vector<engine::Vector2> uv_;
    std::vector<engine::BoneWeight> weights_;
    std::vector<uint32_t> triangles_;
};

// The slot names every humanoid skinned mesh uses: the skeleton's bones in order.
std::vector<std::string> SlotNames();

} // namespace content::humanoid

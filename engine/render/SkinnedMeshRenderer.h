#pragma once
// A mesh whose vertices follow bones: each vertex is moved by up to four bone slots (the mesh's
// bone weights), each slot being a transform of the skeleton. The renderer names its bones: it
// remembers each slot's bone name, so the mesh can be moved onto another skeleton of the same
// names (RebindTo), the way an outfit or a head is put on another figure.
//
// Drawing skins the mesh on the GPU from the slots' matrices (SkinMatrices), in world space:
// vertex = sum of weight * (bone's local-to-world * bindpose) * vertex; BakeMesh does the same on
// the CPU. A slot whose bone is missing (never
// bound, destroyed, or not found when rebinding) holds its vertices where the mesh was authored,
// relative to this renderer's transform, so a half-bound outfit stays in one piece near the figure.
// A mesh without bone weights draws like a plain mesh under this renderer's transform.
#include "engine/core/Registry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registered.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator;

class SkinnedMeshRenderer : public Registered<SkinnedMeshRenderer, Renderer> {
    ENGINE_TYPE(SkinnedMeshRenderer)

public:
    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // Bone slots. Setting bones remembers their names; names alone leave the slots empty until
    // RebindTo finds transforms for them.
    const std::vector<Handle<Transform>>& bones() const { return bones_; }
    void SetBones(const std::vector<Transform*>& bones);
    const std::vector<std::string>& boneNames() const { return boneNames_; }
    void SetBoneNames(std::vector<std::string> names);
    Transform* rootBone() const { return rootBone_.Get(); }
    const std::string& rootBoneName() const { return rootBoneName_; }
    void SetRootBone(Transform* bone);

    // Puts every slot on the transform of the same name under `rig` (the rig included; the last
    // of several with one name, depth first), the root bone too. Slots whose name the rig lacks
    // are left empty and named in one warning. Returns the number of slots bound.
    int RebindTo(Transform* rig, bool includeInactive = true);

    // The matrices that take the mesh's vertices into world space, one per bind pose and then
    // this renderer's own, which holds every vertex of a slot without a bone (or without a
    // weight): a vertex at slot s >= the bind pose count uses the last. Slots no vertex has a
    // weight on hold the renderer's own matrix too. Made once a frame; empty
    // without a mesh or when the mesh has no bone weights (it then draws like a plain mesh).
    // `refresh` makes them again within the frame (after the bones were posed late).
    const std::vector<Matrix4x4>& SkinMatrices(bool refresh = false);
    // Poses into `out` now, in world space; normals come out unnormalised (drawing normalises).
    void BakeMesh(Mesh& out) const;

    // The animator that poses the bones (the root bone's, else the first above this renderer),
    // looked up again after the bones change; null when none.
    Animator* animator();

    Bounds bounds() const override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<Handle<Transform>> bones_;
    std::vector<std::string> boneNames_;
    Handle<Transform> rootBone_;
    std::string rootBoneName_;
    // Every slot's matrix, or only those of slots some vertex has a weight on (the rest hold
    // this renderer's own matrix).
    void computeSkin(std::vector<Matrix4x4>& out, bool weightedOnly) const;

    Handle<Animator> animator_;
    bool animatorFound_ = false;
    std::vector<Matrix4x4> skin_;
    int64_t skinFrame_ = -1;
};

} // namespace engine

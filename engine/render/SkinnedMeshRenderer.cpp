/*
 * Poses a mesh by the bones its slots point to and keeps the resulting matrices for a frame. Slots
 * are filled directly by SetBones, or by name through SetBoneNames and then RebindTo. computeSkin
 * turns them into world matrices, which SkinMatrices caches and BakeMesh applies to vertices on
 * the CPU. The setters reset skinFrame_ when the cached matrices no longer fit, and animatorFound_
 * when the animator must be looked up again.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <unordered_map>

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // skin_ still holds matrices for the previous mesh; -1 makes bounds() use the plain
    // transformed box until SkinMatrices runs again.
    skinFrame_ = -1;
    animatorFound_ = false;
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
    bones_.clear();
    boneNames_.clear();
    for (Transform* b : bones) {
        bones_.emplace_back(b);
        // A null bone gets an empty name, which RebindTo skips, so its slot stays empty.
        boneNames_.push_back(b ? b->gameObject()->name() : std::string());
    }
    skinFrame_ = -1;
    animatorFound_ = false;
}

void SkinnedMeshRenderer::SetBoneNames(std::vector<std::string> names) {
    boneNames_ = std::move(names);
    // The handles are emptied but kept as many as the names, since both lists are indexed by slot.
    bones_.assign(boneNames_.size(), Handle<Transform>());
    skinFrame_ = -1;
    animatorFound_ = false;
}

void SkinnedMeshRenderer::SetRootBone(Transform* bone) {
    rootBone_ = Handle<Transform>(bone);
    rootBoneName_ = bone ? bone->gameObject()->name() : std::string();
    // The skin matrices don't use the root bone, so only the animator lookup is reset.
    animatorFound_ = false;
}

Animator* SkinnedMeshRenderer::animator() {
    if (!animatorFound_) {
        Transform* from = rootBone_ ? rootBone_.Get() : transform();
        animator_ = Handle<Animator>(from->gameObject()->GetComponentInParent<Animator>());
        if (!animator_) animator_ = Handle<Animator>(gameObject()->GetComponentInParent<Animator>());
        // Set even when nothing was found, so a null result is remembered too and the parents
        // aren't searched on each call.
        animatorFound_ = true;
    }
    return animator_.Get();
}

int SkinnedMeshRenderer::RebindTo(Transform* rig, bool includeInactive) {
    if (!rig) return 0;
    std::unordered_map<std::string, Transform*> byName; // the last of a name wins
    std::function<void(Transform*)> walk = [&](Transform* t) {
        // Returning here leaves out the whole subtree, not just the inactive object.
        if (!includeInactive && !t->gameObject()->activeInHierarchy()) return;
        byName[t->gameObject()->name()] = t;
        for (Transform* c : t->children())
            if (c && !c->gameObject()->markedForDestroy()) walk(c);
    };
    // The walk must finish before slots are matched, because a later object of the same name
    // replaces an earlier one in byName.
    walk(rig);
    int bound = 0;
    std::string missing;
    bones_.resize(boneNames_.size());
    for (std::size_t i = 0; i < boneNames_.size(); ++i) {
        if (boneNames_[i].empty()) continue;
        auto it = byName.find(boneNames_[i]);
        if (it == byName.end()) {
            // The old handle is dropped so that the slot doesn't go on following a bone of the
            // previous rig.
            bones_[i].Reset();
            missing += (missing.empty() ? "'" : ", '") + boneNames_[i] + "'";
            continue;
        }
        bones_[i] = Handle<Transform>(it->second);
        ++bound;
    }
    // A root bone name the rig lacks leaves the current root bone in place and isn't part of the
    // warning.
    if (!rootBoneName_.empty())
        if (auto it = byName.find(rootBoneName_); it != byName.end())
            rootBone_ = Handle<Transform>(it->second);
    if (!missing.empty())
        Log::Warning("Skinned mesh '" + gameObject()->name() + "': the rig '" + rig->gameObject()->name() +
                     "' has no bone " + missing + "; those parts stay where the mesh was made");
    skinFrame_ = -1;
    animatorFound_ = false;
    return bound;
}

void SkinnedMeshRenderer::computeSkin(std::vector<Matrix4x4>& out, bool weightedOnly) const {
    const Matrix4x4 own = LocalToWorldMatrix(*transform());
    const auto& bind = mesh_->bindposes();
    // Every entry starts as the renderer's own matrix, so a slot that gets no bone needs no
    // further handling. With 20 bind poses there are 21 entries, and entry 20 stays the renderer's
    // own. mesh_ must not be null here; both callers check it first.
    out.assign(bind.size() + 1, own);
    auto slot = [&](std::size_t i) {
        // Bind poses and bones may differ in number; a slot missing from either list keeps the
        // default. The bind pose applies first, taking the vertex into the bone's space, then the
        // bone's matrix takes it to the world.
        if (i < bind.size() && i < bones_.size())
            if (Transform* b = bones_[i].Get()) out[i] = LocalToWorldMatrix(*b) * bind[i];
    };
    if (!weightedOnly) {
        for (std::size_t i = 0; i < bind.size(); ++i)
            slot(i);
        return;
    }
    // A part of a figure (a hand, a shoe) hangs from a few of the skeleton's bones: the others'
    // slots are never read.
    for (int i : mesh_->WeightedSlots())
        slot(static_cast<std::size_t>(i));
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!mesh_) {
        out.Clear();
        return;
    }
    const Mesh& m = *mesh_;
    const auto& weights = m.boneWeights();
    std::vector<Matrix4x4> skin;
    computeSkin(skin, false);
    const Matrix4x4& own = skin.back();
    const auto& src = m.vertices();
    const auto& srcN = m.normals();
    std::vector<Vector3> v(src.size()), n(srcN.size());
    // Negative or too large slot numbers fall back to the renderer's own matrix instead of reading
    // outside the list.
    auto matrixOf = [&](int slot) -> const Matrix4x4& {
        return slot >= 0 && static_cast<std::size_t>(slot) < skin.size()
                   ? skin[static_cast<std::size_t>(slot)]
                   : own;
    };
    for (std::size_t i = 0; i < src.size(); ++i) {
        // Vertices past the end of the weight list follow the renderer's transform, so a mesh
        // without weights bakes as a plain one.
        if (i >= weights.size()) {
            v[i] = own.MultiplyPoint3x4(src[i]);
            if (i < n.size()) n[i] = own.MultiplyVector(srcN[i]);
            continue;
        }
        const BoneWeight& w = weights[i];
        if (w.weight0 >= 1.f) { // the common case: one bone
            const Matrix4x4& k = matrixOf(w.boneIndex0);
            v[i] = k.MultiplyPoint3x4(src[i]);
            if (i < n.size()) n[i] = k.MultiplyVector(srcN[i]);
            continue;
        }
        Vector3 p, q;
        const int idx[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float wt[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        for (int k = 0; k < 4; ++k) {
            // Weights are used as they stand and not rescaled to sum to 1: 0.75 and 0.25 place the
            // vertex at 0.75 of the first bone's result plus 0.25 of the second's.
            if (wt[k] <= 0.f) continue;
            const Matrix4x4& mk = matrixOf(idx[k]);
            p = p + mk.MultiplyPoint3x4(src[i]) * wt[k];
            if (i < n.size()) q = q + mk.MultiplyVector(srcN[i]) * wt[k];
        }
        v[i] = p;
        if (i < n.size()) n[i] = q;
    }
    out.name = m.name + " (Posed)";
    // Has to be worked out before SetVertices, which replaces the vertices whose count is compared
    // here.
    bool sameShape = out.vertexCount() == m.vertexCount() && out.triangles().size() == m.triangles().size();
    out.SetVertices(std::move(v));
    out.SetNormals(std::move(n));
    if (!sameShape || out.uv().size() != m.uv().size()) {
        out.SetUV(m.uv());
        out.SetTriangles(m.triangles());
    }
}

const std::vector<Matrix4x4>& SkinnedMeshRenderer::SkinMatrices(bool refresh) {
    if (!mesh_ || mesh_->boneWeights().empty()) {
        skin_.clear();
        // Sends bounds() to the plain mesh path, matching how such a mesh is drawn.
        skinFrame_ = -1;
        animatorFound_ = false;
        return skin_;
    }
    const int64_t frame = world().time().frameCount;
    // A negative frame count never counts as cached, since -1 also marks the matrices as out of
    // date. The returned list is the member itself, so a later call may overwrite it.
    if (refresh || skinFrame_ != frame || frame < 0) {
        computeSkin(skin_, true);
        skinFrame_ = frame;
    }
    return skin_;
}

Bounds SkinnedMeshRenderer::bounds() const {
    // Each posed vertex is a weighted mean of its bind-space point under the matrices of its
    // weighted slots, so the box around the mesh's box under each of those holds it.
    if (mesh_ && skinFrame_ >= 0 && !skin_.empty()) {
        const auto& slots = mesh_->WeightedSlots();
        // With no weighted slot, the vertices all use the last matrix, the renderer's own.
        if (slots.empty()) return mesh_->bounds().Transformed(skin_.back());
        Bounds b = mesh_->bounds().Transformed(skin_[static_cast<std::size_t>(slots[0])]);
        for (std::size_t i = 1; i < slots.size(); ++i)
            b.Encapsulate(mesh_->bounds().Transformed(skin_[static_cast<std::size_t>(slots[i])]));
        return b;
    }
    Matrix4x4 m = LocalToWorldMatrix(*transform());
    if (!mesh_) return Bounds{m.MultiplyPoint3x4({}), {}};
    return mesh_->bounds().Transformed(m);
}

} // namespace engine

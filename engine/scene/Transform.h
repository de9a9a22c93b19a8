#pragma once
// Position, rotation and scale relative to the parent, and the hierarchy itself.
// Child lists keep destroyed children until the frame's destruction step.
//
// Change tracking, for systems that mirror transforms (physics bodies, navigation agents, the
// renderer): every write of the local pose and every change of parent takes a new number from
// one process-wide counter; `version()` is the newest number of this transform and its
// ancestors, so it changes whenever the world pose may have changed, a parent's move included.
// A system keeps the version it last synced and syncs again when it differs. The world matrix
// is cached against that version. When the parent changes, every component of the object and
// of its descendants gets OnTransformParentChanged (after the world pose and activity settle).
#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {

class Transform : public Component {
    ENGINE_TYPE(Transform)
    friend class GameObject;
    friend class World;

public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.Normalized();
        touch();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        touch();
    }

    // Changes whenever this transform's world pose may have changed (see the top of the file).
    uint64_t version() const;
    // This transform's own writes only (its local pose, its parent).
    uint64_t localVersion() const { return localVersion_; }
    // Asks for the local pose's memory ahead of a read or write soon after (a hint only).
    void PrefetchPose() const {
        __builtin_prefetch(&localPosition_, 1);
        __builtin_prefetch(&localVersion_, 1);
    }
    // Local to world, parents included; cached until version() moves on.
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(Vector3 local) const;
    // TransformPoint of each point, in one walk up the parents (the same results).
    void TransformPoints(Vector3* points, int count) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(Vector3 eulerDegrees) {
        localRotation_ = (localRotation_ * Quaternion::Euler(eulerDegrees)).Normalized();
        touch();
    }
    void LookAt(Vector3 target, Vector3 up = Vector3::up());
    void LookAt(const Transform* target) {
        if (target) LookAt(target->position());
    }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Moves under a new parent (null: scene root). Keeps the world pose unless told not to.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // A path of child names separated by '/', relative to this transform.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

private:
    void touch();
    void notifyParentChanged();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t localVersion_;
    mutable uint64_t cachedVersion_ = 0;
    mutable Matrix4x4 cachedLocalToWorld_;

public:
    Transform();
};

} // namespace engine

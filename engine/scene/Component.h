#pragma once
// Base of every behaviour attached to a scene object.
//
// Calls, as the frame loop makes them (see engine/core/World.h for the whole frame). Every one
// comes through the world's ComponentLifecycle (engine/scene/ComponentLifecycle.h), which keeps
// the component's one ComponentState, pairs the calls and guards each of them:
//   Awake      once, when the object is first active in the hierarchy (at once for an active
//              object; for objects made inside a build scope, after the whole build)
//   OnEnable   each time the component becomes enabled while its object is active
//   Start      once, before its first Update, deferred until enabled and active
//   FixedUpdate, Update, LateUpdate   while enabled and active in the hierarchy
//   OnDisable  each time it stops being enabled-and-active (also before destruction)
//   OnDestroy  once, when destroyed, if Awake ran
//   OnTransformParentChanged   when the object or an ancestor changes parent
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentState.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
class World;

class Component : public Object {
    ENGINE_TYPE(Component)
    friend class GameObject;
    friend class ComponentLifecycle;

public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    // The world of the component's object: use it instead of World::Current() in engine code.
    World& world() const;
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    bool CompareTag(const std::string& tag) const;

    // Starts a routine owned by this component; its first step runs inside this call.
    // A routine on an inactive object is not started (logged).
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine routine);
    void StopAllCoroutines();

    // Engine calls. Public so that owners can forward them (a state machine's owner does).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // After the object, or one of its ancestors, moved under another parent (SetParent).
    virtual void OnTransformParentChanged() {}

    // Physics calls, delivered after each physics step. The pointers live for the call only.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    ComponentState state() const { return state_; }
    // Awake ran and OnDestroy has not.
    bool awakeCalled() const {
        return state_ >= ComponentState::Awake && state_ <= ComponentState::Destroying;
    }
    bool started() const { return state_ == ComponentState::Started || state_ == ComponentState::Disabled; }
    bool markedForDestroy() const { return destroyMarked_; }
    uint64_t creationOrder() const { return creationOrder_; }

private:
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;        // the component's own flag; its calls follow state_
    bool destroyMarked_ = false; // Destroy was asked for; it happens in the destruction step
    bool startQueued_ = false;   // in the lifecycle's start queue
    ComponentState state_ = ComponentState::Created;
    // Which of FixedUpdate, Update, LateUpdate (bits 0, 1, 2) this class overrides; the frame
    // lists hold only those. AddComponent<T> works it out; all three when unknown.
    uint8_t frameCalls_ = 7;
    int32_t frameIndex_[3] = {-1, -1, -1};
    uint64_t creationOrder_ = 0;
};

} // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
} // namespace engine

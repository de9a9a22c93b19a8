#pragma once
// A named scene object: layer, tag, active flag, a transform and components.
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
namespace detail {
// Bit 0, 1, 2 set when T overrides FixedUpdate, Update, LateUpdate. A member that cannot be
// named from here (hidden, overloaded) counts as overridden.
template <class T> constexpr uint8_t FrameCallsOf() {
    uint8_t mask = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= 1;
    } else {
        mask |= 1;
    }
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= 2;
    } else {
        mask |= 2;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= 4;
    } else {
        mask |= 4;
    }
    return mask;
}
} // namespace detail
class Transform;
class Scene;
class World;

class GameObject : public Object {
    ENGINE_TYPE(GameObject)
    friend class World;
    friend class Transform;
    friend class Component;

public:
    // Made under `parent`, in the parent's world and scene, when given; else a root of the active
    // scene of the current world. Active unless told otherwise.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    // The world this object lives in (where it was made); never changes.
    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // Construction of T runs Awake (and OnEnable) at once when the object is active,
    // unless a build is in progress (then after the build).
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned), detail::FrameCallsOf<T>());
        return raw;
    }

    template <class T> T* GetComponent(bool includeMarked = true) const {
        for (auto& c : components_) {
            if (!includeMarked && componentMarked(c.get())) continue;
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const GameObject* g) {
            if (!found) found = g->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const GameObject* g) {
            for (auto* t : g->GetComponents<T>())
                out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parentObject()) {
            if (!includeInactive && !g->activeInHierarchy()) continue;
            if (auto* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    GameObject* parentObject() const;
    bool markedForDestroy() const { return destroyMarked_; }
    bool keptAcrossLoads() const;

private:
    GameObject() = default;
    void attach(std::unique_ptr<Component> component, uint8_t frameCalls = 7);
    static bool componentMarked(const Component* c);
    // Calls fn on this object and its descendants, depth first; fn returns false to stop.
    bool visit(bool includeInactive, const std::function<bool(const GameObject*)>& fn) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyMarked_ = false;
    bool dying_ = false;   // its disable and destroy calls have begun
    bool freeing_ = false; // being freed in this pass
    Scene* scene_ = nullptr;
    World* world_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine

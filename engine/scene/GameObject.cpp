/*
 * Creates objects, walks their subtrees and turns changes of the active flag into lifecycle calls.
 * Every component, the transform included, enters through attach, which hands it to the world's
 * lifecycle. SetActive works down the tree from cached flags, so only objects whose activity
 * really changed have their components activated or deactivated.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/World.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // A child lives where its parent does; a root in the world the static facades serve.
    World& world = parent ? parent->gameObject()->world() : World::Current();
    auto* go = new GameObject();
    go->name_ = std::move(name);
    go->world_ = &world;
    world.TakeOwnership(go);
    auto t = std::make_unique<Transform>();
    go->transform_ = t.get();
    go->attach(std::move(t));
    if (parent) {
        go->scene_ = parent->gameObject()->scene();
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        // Inherited, so a component added under an inactive parent does not wake yet, although the
        // object's own flag is true.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        world.AddRoot(go, world.SceneForNewObject());
    }
    return go;
}

GameObject::~GameObject() = default;

GameObject* GameObject::parentObject() const {
    return transform_ && transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

bool GameObject::keptAcrossLoads() const {
    return world_ && scene_ == world_->persistentScene();
}

bool GameObject::componentMarked(const Component* c) {
    return c->destroyMarked_;
}

void GameObject::attach(std::unique_ptr<Component> component, uint8_t frameCalls) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->frameCalls_ = frameCalls;
    components_.push_back(std::move(component));
    // Comes last because it may run Awake and OnEnable at once; by then the component knows its
    // object and GetComponent can find it.
    world_->lifecycle().Attach(raw);
}

bool GameObject::visit(bool includeInactive, const std::function<bool(const GameObject*)>& fn) const {
    // True means carry on: this inactive branch is passed over while its siblings are still
    // visited.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!fn(this)) return false;
    if (!transform_) return true;
    // Copy: a visitor may change the hierarchy.
    auto kids = transform_->children();
    for (Transform* c : kids)
        if (!c->gameObject()->visit(includeInactive, fn)) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    activeSelf_ = value;
    World& world = *world_;
    // Recompute the subtree; objects whose activity changed get their calls, parents first.
    std::function<void(GameObject*, bool)> apply = [&](GameObject* g, bool parentActive) {
        bool now = parentActive && g->activeSelf_;
        bool was = g->activeInHierarchy_;
        // Written before the calls, since Activate and Deactivate read it.
        g->activeInHierarchy_ = now;
        if (now != was) {
            // Copied because a call may add a component and so reallocate components_; the new one
            // is activated by its own Attach.
            auto comps = std::vector<Component*>();
            for (auto& c : g->components_)
                comps.push_back(c.get());
            for (Component* c : comps) {
                if (now)
                    world.lifecycle().Activate(c);
                else
                    world.lifecycle().Deactivate(c);
            }
        }
        // Read after the calls, so children they added are covered too.
        auto kids = g->transform_->children();
        for (Transform* k : kids)
            apply(k->gameObject(), now);
    };
    GameObject* parent = parentObject();
    // A root counts as having an active parent. Under an inactive parent, SetActive(true) changes
    // only activeSelf_ and makes no calls.
    apply(this, parent ? parent->activeInHierarchy_ : true);
}

} // namespace engine

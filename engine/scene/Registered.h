#pragma once
// The one way a component joins a per-world system: derive from Registered<Self, Base> and the
// component is a member of `world().registry<Self>()` exactly while it is enabled and its object
// active in the hierarchy (it joins in OnEnable and leaves in OnDisable, which the frame loop
// always pairs, destruction and scene teardown included).
//
//   class Rigidbody : public engine::Registered<Rigidbody> { ENGINE_TYPE(Rigidbody) ... };
//   class MeshRenderer : public engine::Registered<MeshRenderer, Renderer> { ... };
//
// A subclass that needs its own enable or disable work overrides them and calls these first
// (OnEnable) or last (OnDisable):
//   void OnEnable() override { Registered::OnEnable(); ... }
// A system that keeps state per member hooks the registry's onAdded / onRemoved instead.
#include "engine/core/World.h"
#include "engine/scene/Component.h"

namespace engine {

template <class Self, class Base = Component> class Registered : public Base {
public:
    void OnEnable() override {
        Base::OnEnable();
        this->world().template registry<Self>().Add(static_cast<Self*>(this));
    }
    void OnDisable() override {
        this->world().template registry<Self>().Remove(static_cast<Self*>(this));
        Base::OnDisable();
    }
    // This kind's members in the component's world.
    const Registry<Self>& members() const { return this->world().template registry<Self>(); }
};

} // namespace engine

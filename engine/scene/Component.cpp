/*
 * Ties a component to the services that act on it: lookups go to its object, routine calls go to
 * its world with the component as owner, and a change of the enabled flag becomes an Activate or
 * Deactivate in the lifecycle.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Transform.h"

namespace engine {

Component::~Component() = default;

std::string DescribeCall(const Component* c, std::string_view call) {
    if (!c) return std::string(call);
    return std::string(c->TypeName()) + "." + std::string(call) + " on '" + c->name() + "'";
}

World& Component::world() const {
    return gameObject_->world();
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // In these cases only the flag changes. Activate reads it later, so a component disabled
    // before its Awake still wakes but gets no OnEnable.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awakeCalled()) return;
    if (value)
        world().lifecycle().Activate(this);
    else
        world().lifecycle().Deactivate(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::CompareTag(const std::string& tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

Coroutine Component::StartCoroutine(Routine routine) {
    return world().StartRoutine(this, std::move(routine));
}
void Component::StopCoroutine(Coroutine routine) {
    world().StopRoutine(this, routine);
}
void Component::StopAllCoroutines() {
    world().StopRoutinesOf(this);
}

} // namespace engine

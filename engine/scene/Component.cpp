#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Transform.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awakeCalled_) return;
    if (value)
        World::Current().ActivateComponent(this);
    else
        World::Current().DeactivateComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::CompareTag(const std::string& tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

Coroutine Component::StartCoroutine(Routine routine) {
    return World::Current().StartRoutine(this, std::move(routine));
}
void Component::StopCoroutine(Coroutine routine) {
    World::Current().StopRoutine(this, routine);
}
void Component::StopAllCoroutines() {
    World::Current().StopRoutinesOf(this);
}

} // namespace engine

/*
 * Finds the usable component on an object and casts between the interface and the component behind
 * it.
 */
#include "Scripts/Manager/IInteractable.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Rivadan::Interaction {

IInteractable* IInteractable::Of(const engine::GameObject* object) {
    if (!object) return nullptr;
    for (auto& c : object->components())
        if (auto* i = dynamic_cast<IInteractable*>(c.get())) return i;
    return nullptr;
}

// A cross-cast between unrelated bases, hence dynamic_cast; null gives null.
engine::Component* IInteractable::AsComponent(IInteractable* interactable) {
    return dynamic_cast<engine::Component*>(interactable);
}

} // namespace Rivadan::Interaction

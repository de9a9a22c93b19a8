#pragma once
// Everything the player can use in the world. Implemented by components (the probe finds it
// on the collider's object), so an offer can be held by a weak handle.
#include "Scripts/Manager/InteractType.h"

#include <string>

namespace engine {
class GameObject;
class Component;
} // namespace engine

namespace Rivadan::Interaction {

class IInteractable {
public:
    virtual ~IInteractable() = default;
    // Offered now; a class that does not say otherwise is always offered.
    virtual bool Interactable() const { return true; }
    virtual std::string InteractLabel() const = 0;
    virtual Rivadan::Interaction::InteractType InteractType() const = 0;
    virtual void Interact() = 0;

    // The first component of `object` that is usable, or null.
    static IInteractable* Of(const engine::GameObject* object);
    // The component behind an interactable (every implementation is one), or null.
    static engine::Component* AsComponent(IInteractable* interactable);
};

} // namespace Rivadan::Interaction

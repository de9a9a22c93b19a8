#pragma once
// An item lying about the map: the interaction button offers it under its name and a press
// puts it into storage and removes it. A quest object at the player's holding limit (MaxItem)
// is neither offered usefully nor picked; it removes itself at start.
//
// Transcript: "pickup KEY COUNT" when picked, "pickup-refused KEY" when storage had no room or
// the limit was reached.
#include "Scripts/Manager/IInteractable.h"
#include "engine/scene/Component.h"

#include <string>

class InventoryItem;

class PickableObject : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(PickableObject)

public:
    std::string Name;
    const InventoryItem* Item = nullptr;
    int Count = 1;

    void Start() override;

    std::string InteractLabel() const override { return Name; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::Pickup;
    }
    void Interact() override;

    // Whether a quest object is at its holding limit (never true for other items).
    bool AtLimit() const;
    // The quest item's units the player may still take (a large number for other items).
    static int Allowance(const InventoryItem* item);
};

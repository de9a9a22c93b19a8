#pragma once
// A gift box lying on a map ("Buka"). Opening it earns the pass's points at once, plays its lid
// animation and, 1.317 s later, bursts its effect, flies an icon to the gift button and goes.
// A box opens once: from the press on it is no longer offered and a second press (through any
// of its colliders) does nothing.
#include "Scripts/Manager/IInteractable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class GiftBoxSpawner;

class GiftBox : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(GiftBox)

public:
    static constexpr float OPEN_SECONDS = 1.317f;

    engine::Template OpenFX;
    engine::Handle<GiftBoxSpawner> Spawner;
    bool Opened = false;

    bool Interactable() const override { return !Opened; }
    std::string InteractLabel() const override { return "Buka"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::InteractObject;
    }
    void Interact() override;

private:
    void burst();
};

#pragma once
// The ticket booth as the player reaches it: offered as "Loket" (a door icon). The queue, the
// cashier and the booth screen are not built yet, so using it only says so in the log.
#include "Scripts/Manager/IInteractable.h"
#include "engine/scene/Component.h"

class Loket : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(Loket)

public:
    std::string InteractLabel() const override { return "Loket"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::EnterRoom;
    }
    void Interact() override;
};

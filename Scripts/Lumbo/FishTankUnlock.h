#pragma once
// The placeholder of a tank site that is for sale: using it offers the tank for money, and a
// purchase shows the tank and starts it.
#include "Scripts/Manager/IInteractable.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

class FishTank;

class FishTankUnlock : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(FishTankUnlock)

public:
    engine::Handle<FishTank> Tank;
    std::string TankIcon = "Icon_Terpal";

    void Unlock(bool init);
    int Price() const;
    // The purchase after "Buka": false (and the top-up offer) when money is short.
    bool Buy();

    std::string InteractLabel() const override { return "Tambah Terpal"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::InteractObject;
    }
    void Interact() override;
};

#pragma once
// The "Layani" offer made under a fisher with an open food wish: using it opens the storage
// screen on the wished food. It serves the wish of its fisher's fishing state and is destroyed
// when that wish is served.
#include "Scripts/Manager/IInteractable.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>

class Fisher;
class FisherState_Fishing;

class FisherRequestFoodController : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(FisherRequestFoodController)

public:
    // The fisher whose fishing state's wish this serves (the state lives in the fisher).
    engine::Handle<Fisher> Owner;

    void Init(Fisher* fisher) { Owner = fisher; }
    // The fishing state served, or null once the fisher is gone.
    FisherState_Fishing* FishingState() const;

    std::string InteractLabel() const override { return "Layani"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::InteractObject;
    }
    void Interact() override;
};

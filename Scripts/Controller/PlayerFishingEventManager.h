#pragma once
// On the fishing figure: the cast animation's release event ("Throw") calls the controller.
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/scene/Component.h"

class FishingController;

class PlayerFishingEventManager : public engine::Component, public engine::AnimationEventReceiver {
    ENGINE_TYPE(PlayerFishingEventManager)

public:
    engine::Handle<FishingController> Controller;

    PlayerFishingEventManager() {
        OnAnimationEvent("Throw", [this](const engine::AnimationEvent&) { Throw(); });
    }
    void Throw();
};

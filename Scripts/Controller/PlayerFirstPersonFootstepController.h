#pragma once
// Footsteps of the first-person body. The clips are scene data; the animation-event receivers
// play nothing yet (the game has no footstep sounds).
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class PlayerController;
namespace engine {
class CharacterController;
}

class PlayerFirstPersonFootstepController : public engine::Component {
    ENGINE_TYPE(PlayerFirstPersonFootstepController)

public:
    std::string LandingAudioClip;
    std::vector<std::string> FootstepAudioClips;
    float FootstepAudioVolume = 0.5f;
    engine::Handle<engine::CharacterController> _controller;
    engine::Handle<PlayerController> Player;
    float soundVolume = 1.f;

    void Awake() override;
    void SetVolume(float volume) { soundVolume = volume; }
    void OnFootstep() {}
    void OnLand() {}
};

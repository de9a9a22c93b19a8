#pragma once
// The base of every named villager: remembers the standing rotation, turns smoothly towards
// the player or back (1 s, a normalised blend of the two rotations under the tween library's
// default easing, tied to the villager's transform), and plays animation states with a short
// cross-fade on layer 0.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Animator;
}

class NPC : public engine::Component {
    ENGINE_TYPE(NPC)

public:
    engine::Quaternion LastRotation{0, 0, 0, 0};
    engine::Quaternion DefaultRotation;
    engine::Handle<engine::Animator> Anim;
    engine::Tween RotateTween;

    static constexpr float TurnSeconds = 1.f;
    static constexpr float FadeSeconds = 0.5f;

    void Awake() override { Init(); }
    void OnDestroy() override;

    // Public for scripts and tests; the villagers call them on themselves.
    void Init();
    void RotateToPlayer();
    void RotateToLastRotation();
    void RotateTo(engine::Quaternion rotation);
    void RotateToDefaultRotation();
    void Play(const std::string& stateName);

    // The look rotation from `from` towards `to` on the ground plane (world up); the current
    // rotation when the two stand at the same spot.
    static engine::Quaternion FlatLook(engine::Vector3 from, engine::Vector3 to, engine::Quaternion fallback);
};

#pragma once
// A thrown rock: gone after 10 s, or at its first contact, where it leaves its impact effect
// and sound.
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class ThrowedRock : public engine::Component {
    ENGINE_TYPE(ThrowedRock)

public:
    static constexpr float Lifetime = 10.f;
    float lifetime = 0.f;
    engine::Template HitFX;

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    bool hit_ = false;
};

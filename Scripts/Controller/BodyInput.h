#pragma once
// The input state of one player body: move and look vectors, a jump flag and a sprint flag.
// Keyboard and mouse (BodyInputReceiver), the on-screen controls (MobileInputs) and the
// simulator write here; the body's motor reads it. Disabled, it reads as no input.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class BodyInput : public engine::Component {
    ENGINE_TYPE(BodyInput)

public:
    engine::Vector2 move;
    engine::Vector2 look;
    bool jump = false;
    bool sprint = false;

    void MoveInput(engine::Vector2 v) { move = v; }
    void LookInput(engine::Vector2 v) { look = v; }
    void JumpInput(bool v) { jump = v; }
    void SprintInput(bool v) { sprint = v; }

    void OnDisable() override {
        move = look = {};
        jump = false;
    }
};

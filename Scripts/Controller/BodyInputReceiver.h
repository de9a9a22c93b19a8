#pragma once
// Desktop keyboard and mouse into the body's input state, while enabled: WASD or the arrows
// move, the mouse looks (only while the pointer is locked to the game, and not with the travel
// made while it was free), Space jumps, Shift sprints. On a phone the on-screen controls write the state
// instead (MobileInputs).
#include "engine/scene/Component.h"

class BodyInput;

class BodyInputReceiver : public engine::Component {
    ENGINE_TYPE(BodyInputReceiver)

public:
    engine::Handle<BodyInput> Target;
    // Mouse look: degrees of input per pixel of pointer movement.
    float mouseScale = 0.05f;

    void Update() override;

private:
    bool wasLocked_ = false;
    int settleFrames_ = 0;
};

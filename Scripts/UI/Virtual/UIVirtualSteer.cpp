/*
 * Smooths button steps into a steering value: step moves the target and stamps the time, Update
 * raises the following value until the quiet time is over, and ResetInput drops everything at
 * once.
 */
#include "Scripts/UI/Virtual/UIVirtualSteer.h"

#include "Scripts/UI/Virtual/UIVirtualSteerButton.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

using namespace engine;

void UIVirtualSteer::Update() {
    if (Time::realtimeSinceStartup() - LastInputTime >= QuietTime) return;
    const float dt = Time::deltaTime();
    const float follow = std::clamp(dt * 5.f * InputDampingSpeed, 0.f, 1.f);
    // Follows before the target decays: with a target of 1, damping 1 and a 0.02 s frame, the
    // output goes from 0 to 0.1 and the target then drops to 0.6.
    CurrentInput = CurrentInput + (TargetInput - CurrentInput) * follow;
    const float decay = std::clamp(dt * 20.f, 0.f, 1.f);
    TargetInput = TargetInput + (Vector2{} - TargetInput) * decay;
    steerOutputEvent.Invoke(CurrentInput);
}

void UIVirtualSteer::step(Vector2 d) {
    TargetInput.x = std::clamp(TargetInput.x + d.x, -1.f, 1.f);
    TargetInput.y = std::clamp(TargetInput.y + d.y, -1.f, 1.f);
    LastInputTime = Time::realtimeSinceStartup();
}

void UIVirtualSteer::ResetInput() {
    CurrentInput = TargetInput = {};
    LastInputTime = -1000.f;
    for (UIVirtualSteerButton* b : gameObject()->GetComponentsInChildren<UIVirtualSteerButton>(true))
        if (b->TargetSteer.Get() == this) b->Release();
    // Raised by hand because Update now stays quiet and receivers would keep the last value.
    steerOutputEvent.Invoke(CurrentInput);
}

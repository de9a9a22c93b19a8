#pragma once
// On-screen steering and throttle with damping and decay. Buttons push TargetInput (x steering,
// y throttle, each within [-1, 1]); each frame CurrentInput follows it and it decays back to
// zero, and steerOutputEvent carries CurrentInput, for 3 s of real time after the last input.
// After that nothing is raised and receivers keep the last value. Rates are per second (frame
// time times a rate), so the widget feels the same at any frame rate.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

class UIVirtualSteer : public engine::Component {
    ENGINE_TYPE(UIVirtualSteer)

public:
    static constexpr float QuietTime = 3.f;

    float InputDampingSpeed = 1.f;
    engine::Vector2 CurrentInput;
    engine::Vector2 TargetInput;
    float LastInputTime = -1000.f;
    engine::ui::UiEvent<engine::Vector2> steerOutputEvent;

    void Update() override;

    void OnLeft() { step({-1, 0}); }
    void OnRight() { step({1, 0}); }
    void OnAccelerate() { step({0, 1}); }
    void OnBrake() { step({0, -1}); }
    // Back to rest: no input, nothing held (boarding and leaving call it).
    void ResetInput();

private:
    void step(engine::Vector2 d);
};

#pragma once
// A hold button of the steering widget: while held it applies its step to TargetSteer every
// frame. Pointer down starts holding; pointer up, and the pointer leaving the button (checked
// each frame against the holding pointer's position), stop it.
#include "Scripts/UI/Virtual/SteerButtonType.h"
#include "engine/ui/UiBehaviour.h"

class UIVirtualSteer;

class UIVirtualSteerButton : public engine::ui::UiBehaviour {
    ENGINE_TYPE(UIVirtualSteerButton)

public:
    SteerButtonType ButtonType = SteerButtonType::SteeringWheel;
    engine::Handle<UIVirtualSteer> TargetSteer;
    bool Holding = false;

    bool HandlesClick() const override { return true; }
    void OnPointerDown(const engine::ui::PointerEventData& e) override;
    void OnPointerUp(const engine::ui::PointerEventData&) override { Release(); }
    void OnPointerExit() { Release(); }
    void Release() { Holding = false; }

    void Update() override;
    void OnDisable() override { Release(); }

private:
    int pointer_ = -1;
    bool pointerStillOver() const;
};

/*
 * Remembers which pointer pressed the button and, while that pointer stays over it, passes one
 * step to the steering widget per frame.
 */
#include "Scripts/UI/Virtual/UIVirtualSteerButton.h"

#include "Scripts/UI/Virtual/UIVirtualSteer.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void UIVirtualSteerButton::OnPointerDown(const ui::PointerEventData& e) {
    Holding = true;
    pointer_ = e.pointerId;
}

bool UIVirtualSteerButton::pointerStillOver() const {
    auto* rect = gameObject()->GetComponent<ui::RectTransform>();
    // Without a rectangle there is nothing to leave, so the hold lasts until Release.
    if (!rect) return true;
    // Negative ids are treated as the mouse, which must also keep its left button down; other ids
    // are looked up among the touches.
    if (pointer_ < 0) return Input::GetMouseButton(0) && rect->ContainsScreenPoint(Input::mousePosition());
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointer_) return rect->ContainsScreenPoint(t.position);
    return false; // the finger is gone
}

void UIVirtualSteerButton::Update() {
    if (!Holding) return;
    // Checked before the step, so a pointer that has left adds no further input.
    if (!pointerStillOver()) {
        OnPointerExit();
        return;
    }
    UIVirtualSteer* steer = TargetSteer.Get();
    if (!steer) return;
    switch (ButtonType) {
    case SteerButtonType::Left:
        steer->OnLeft();
        break;
    case SteerButtonType::Right:
        steer->OnRight();
        break;
    case SteerButtonType::Accelerate:
        steer->OnAccelerate();
        break;
    case SteerButtonType::Brake:
        steer->OnBrake();
        break;
    case SteerButtonType::SteeringWheel:
        break;
    }
}

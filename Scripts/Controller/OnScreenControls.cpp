/*
 * Turns pointer events into values for MobileInputs. The joystick's last vector stands until the
 * pointer goes up or the drag ends, while the look area's value is cleared in the LateUpdate that
 * follows each movement.
 */
#include "Scripts/Controller/OnScreenControls.h"

#include "Scripts/Controller/MobileInputs.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void VirtualJoystick::feed(Vector2 screen) {
    auto* rect = ui::RectTransform::Of(gameObject());
    if (!rect) return;
    ui::Rect r = rect->screenRect();
    Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    Vector2 offset = screen - centre;
    // A scale that isn't positive counts as 1, so a zero can't reach the division below. With
    // Radius 90 and scale 2, a finger 90 pixels right of centre gives v.x 0.5 and puts the knob at
    // 45.
    float scale = rect->screenScale().x > 0 ? rect->screenScale().x : 1.f;
    Vector2 v = offset / (Radius * scale);
    if (v.Magnitude() > 1.f) v = v.Normalized();
    if (auto* in = Inputs.Get()) in->VirtualMoveInput(v);
    if (auto* knob = Knob.Get()) knob->SetLocalPosition({v.x * Radius, v.y * Radius, 0});
}

void VirtualJoystick::OnPointerDown(const ui::PointerEventData& e) {
    feed(e.position);
}

void VirtualJoystick::OnDrag(const ui::PointerEventData& e) {
    feed(e.position);
}

void VirtualJoystick::OnPointerUp(const ui::PointerEventData&) {
    if (auto* in = Inputs.Get()) in->VirtualMoveInput({});
    if (auto* knob = Knob.Get()) knob->SetLocalPosition({});
}

void VirtualLookArea::OnDrag(const ui::PointerEventData& e) {
    // A movement of (10, 4) pixels at Scale 0.15 becomes a look of (1.5, -0.6).
    if (auto* in = Inputs.Get()) in->VirtualLookInput({e.delta.x * Scale, -e.delta.y * Scale});
    moved_ = true;
}

void VirtualLookArea::OnEndDrag(const ui::PointerEventData&) {
    if (auto* in = Inputs.Get()) in->VirtualLookInput({});
    moved_ = false;
}

// A drag reports only when the finger moves: a finger held still looks nowhere.
void VirtualLookArea::LateUpdate() {
    if (!moved_) return;
    moved_ = false;
    if (auto* in = Inputs.Get()) in->VirtualLookInput({});
}

#pragma once
// The on-screen controls of a phone: a joystick (drag from its centre; the offset over the
// radius is the move input), a look area (a drag's movement is the look input for the frame)
// and hold buttons. Each feeds the MobileInputs it names.
#include "engine/ui/UiBehaviour.h"

#include <functional>

class MobileInputs;

class VirtualJoystick : public engine::ui::UiBehaviour {
    ENGINE_TYPE(VirtualJoystick)

public:
    engine::Handle<MobileInputs> Inputs;
    float Radius = 90.f;
    engine::Handle<engine::Transform> Knob; // moved with the finger

    bool HandlesClick() const override { return true; }
    bool HandlesDrag() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const engine::ui::PointerEventData& e) override;
    void OnDrag(const engine::ui::PointerEventData& e) override;
    void OnPointerUp(const engine::ui::PointerEventData& e) override;
    void OnEndDrag(const engine::ui::PointerEventData& e) override { OnPointerUp(e); }

private:
    void feed(engine::Vector2 screen);
};

class VirtualLookArea : public engine::ui::UiBehaviour {
    ENGINE_TYPE(VirtualLookArea)

public:
    engine::Handle<MobileInputs> Inputs;
    float Scale = 0.15f; // look input per pixel

    bool HandlesClick() const override { return true; }
    bool HandlesDrag() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const engine::ui::PointerEventData& e) override;
    void OnEndDrag(const engine::ui::PointerEventData& e) override;
    void LateUpdate() override;

private:
    bool moved_ = false;
};

class VirtualButton : public engine::ui::UiBehaviour {
    ENGINE_TYPE(VirtualButton)

public:
    std::function<void(bool)> OnState; // true on press, false on release

    bool HandlesClick() const override { return true; }
    void OnPointerDown(const engine::ui::PointerEventData&) override {
        if (OnState) OnState(true);
    }
    void OnPointerUp(const engine::ui::PointerEventData&) override {
        if (OnState) OnState(false);
    }
};

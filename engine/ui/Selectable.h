#pragma once
// Controls the player works: the Selectable base, Button, Toggle and ToggleGroup.
//
// A control acts only while it is interactable: its own flag set, its component enabled, its
// object active in the hierarchy, and every canvas group above it interactable. A click on a
// control that is not interactable does nothing (and does not pass to a control behind it).
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine::ui {

class Selectable : public UiBehaviour {
    ENGINE_TYPE(Selectable)

public:
    bool interactable = true;
    // The graphic that shows the control's state (the button's own image, usually).
    Handle<Graphic> targetGraphic;

    bool IsInteractable() const;
};

class Button : public Selectable {
    ENGINE_TYPE(Button)

public:
    UiEvent<> onClick;

    // A click without the pointer: runs onClick when interactable; true when it ran.
    bool Press();

    bool HandlesClick() const override { return true; }
    void OnPointerClick(const PointerEventData&) override { Press(); }
};

class ToggleGroup;

// A switch. Its graphic (a check mark) is enabled while it is on. In a group that does not
// allow switching off, turning the only toggle that is on off again is refused.
class Toggle : public Selectable {
    ENGINE_TYPE(Toggle)

public:
    UiEvent<bool> onValueChanged;
    Handle<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { set(value, true); }
    void SetIsOnWithoutNotify(bool value) { set(value, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    // A click without the pointer: flips the toggle when interactable; true when it acted.
    bool Press();

    bool HandlesClick() const override { return true; }
    void OnPointerClick(const PointerEventData&) override { Press(); }
    void OnEnable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void set(bool value, bool notify);
    void showGraphic() const;

    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

class ToggleGroup : public UiBehaviour {
    ENGINE_TYPE(ToggleGroup)

public:
    bool allowSwitchOff = false;

    // Members that are active and enabled.
    std::vector<Toggle*> toggles() const;
    std::vector<Toggle*> ActiveToggles() const; // those that are on
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void add(Toggle* t);
    void remove(Toggle* t);
    void turnOthersOff(Toggle* keep, bool notify);

    std::vector<Handle<Toggle>> members_;
};

} // namespace engine::ui

#pragma once
// Passes the on-screen joystick, look area, jump and sprint buttons to the input state it
// targets now (the active body's, or a vehicle's). When the on-screen controls are in use,
// each sprint press flips sprinting and the sprint button shows its "on" or "off" picture.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

class BodyInput;
namespace engine::ui {
class Image;
}

class MobileInputs : public engine::Component {
    ENGINE_TYPE(MobileInputs)

public:
    engine::Handle<BodyInput> Target;
    engine::Handle<engine::ui::Image> SprintButtonImage;
    std::string SprintOnSprite = "sprint-on";
    std::string SprintOffSprite = "sprint-off";
    bool ToggleSprint = false; // set at start from the menu manager's ShowMobileControl

    void Start() override;
    void VirtualMoveInput(engine::Vector2 v);
    void VirtualLookInput(engine::Vector2 v);
    void VirtualJumpInput(bool v);
    void VirtualSprintInput(bool v);
    void RefreshSprintButton();
};

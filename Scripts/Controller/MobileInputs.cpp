/*
 * Forwards touch values to whichever input state Target holds at the moment of the call, so a
 * retarget takes effect with the next event; while Target is empty, the input is dropped.
 */
#include "Scripts/Controller/MobileInputs.h"

#include "Scripts/Controller/BodyInput.h"
#include "engine/ui/Graphic.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

void MobileInputs::Start() {
    if (auto* menus = Instance::Find<Velkor::UI::MenuManager>()) ToggleSprint = menus->ShowMobileControl;
    RefreshSprintButton();
}

void MobileInputs::VirtualMoveInput(engine::Vector2 v) {
    if (auto* t = Target.Get()) t->MoveInput(v);
}

void MobileInputs::VirtualLookInput(engine::Vector2 v) {
    if (auto* t = Target.Get()) t->LookInput(v);
}

void MobileInputs::VirtualJumpInput(bool v) {
    if (auto* t = Target.Get()) t->JumpInput(v);
}

void MobileInputs::VirtualSprintInput(bool v) {
    auto* t = Target.Get();
    if (!t) return;
    if (ToggleSprint) {
        // Only the press flips the state: acting on the release too would undo it, and one tap
        // would leave sprinting unchanged.
        if (v) t->SprintInput(!t->sprint);
    } else {
        t->SprintInput(v);
    }
    RefreshSprintButton();
}

void MobileInputs::RefreshSprintButton() {
    auto* image = SprintButtonImage.Get();
    auto* t = Target.Get();
    if (image) image->sprite = t && t->sprint ? SprintOnSprite : SprintOffSprite;
}

#pragma once
// The player rig: a first-person and a third-person body, one shown, the other kept in the
// same place. It follows the active body, switches control off while any screen is shown,
// hands control to a vehicle and back, teleports the player, recovers a player who fell out of
// the world and turns the player toward a villager who starts talking.
//
// The control panel (`ControlMenu`): child 0 the movement controls, child 1 the vehicle
// controls, children 2 and 3 the other on-foot controls. While riding, the vehicle controls
// stay up whatever the on-foot controls do; a shown screen hides them until it closes.
//
// On a keyboard, O frees the pointer and Esc closes a shown screen.
//
// A rig that falls below -400 is put back at its creation pose (the map's spawn point), set
// on the ground under that point, within 3 s.
//
// During a conversation the dialogue panel names gestures for the player; the third-person
// figure plays them on its upper-body layer (layer 1). A name that layer lacks is logged once.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <set>
#include <string>

class BodyInput;
class BodyInputReceiver;
class MobileInputs;
class FirstPersonMotor;
class ThirdPersonMotor;
namespace engine {
class Animator;
class CharacterController;
} // namespace engine

class PlayerController : public engine::Component {
    ENGINE_TYPE(PlayerController)

public:
    engine::Handle<MobileInputs> mobileInputs; // `MobileInputs` in the editor
    engine::Handle<BodyInput> FirstPersonInput;
    engine::Handle<BodyInput> ThirdPersonInput;
    engine::Handle<FirstPersonMotor> FPController;
    engine::Handle<ThirdPersonMotor> TPController;
    engine::Handle<engine::GameObject> FirstPersonObject;
    engine::Handle<engine::GameObject> ThirdPersonObject;
    engine::Handle<engine::Transform> FirstPersonBody;
    engine::Handle<engine::Transform> ThirdPersonBody;
    engine::Handle<engine::GameObject> ControlMenu;
    engine::Handle<engine::GameObject> RainFX;
    float LastClickTime = 0;
    float SpeedMultiplier = 0;
    bool IsFirstPerson = false;
    bool Riding = false;
    bool Disabled = false;
    engine::Event<engine::Transform*> OnAttack;
    float FreeFalCheckTime = 0;
    engine::Vector3 DefaultPosition;
    engine::Quaternion DefaultRotation;

    engine::Transform* Body() const;
    bool BuildMode() const { return false; }

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetFirstPerson();
    void SetThirdPerson();
    void SwitchPOV();
    void SwitchPOV(bool firstPerson);
    void ToggleControl(bool control, bool HideAllMenu = false, bool MovementOnly = false);
    void ToggleInput(bool input);
    void RideVehicle(BodyInput* inpt);
    void LeaveBike();
    void Snap(engine::Vector3 position, engine::Quaternion rotation);
    void SnapTo(const engine::Transform* point);
    void Respawn(engine::Vector3 position, engine::Quaternion rotation);
    void Respawn(const engine::Transform* SpawnPoint);
    void Disable();
    void RotateTo(engine::Vector3 position, float pitch);
    void Kick() {}
    // The dialogue panel's animation for the player: a layer-1 state name, empty for "Idle".
    void OnDialogueAnimation(const std::string& anim);

    // The pose fall-out recovery puts the player at: the creation pose, on the ground.
    engine::Vector3 RecoveryPosition() const;
    // Both bodies' input receivers and controllers, for checks.
    BodyInputReceiver* receiver(bool firstPerson) const;
    engine::CharacterController* characterController(bool firstPerson) const;

private:
    engine::Routine IToggleInput(bool input);
    void setControllers(bool enabled);
    void setColliders(bool enabled);
    void setChild(int index, bool active);
    void setThirdPersonSpeed(float speed);
    engine::Animator* thirdPersonAnimator() const;

    std::set<std::string> missingDialogueStates_; // logged already
};

#pragma once
// The boat on the pond map's lake. "Naik" boards it: the player rig is hidden, the boat takes
// the controls (WASD or the on-screen steering, the mouse or the look area for the orbit
// camera), the player's doll sits in it with the rod (rod fishing) and "TURUN" is offered.
// Leaving puts the boat back at its mooring and the player on the shore.
//
// Physics (Bullet): a dynamic body while ridden, kinematic while moored. It floats on four
// buoyancy points under the hull's corners, each a spring against the water's height
// (WaterLevel) that holds the hull at RestDepth with a vertical damper; linear and angular
// drag 0.5 on the body (the physics layer reads drag as a fraction lost per second, so it
// must stay below 1). Pitch and roll are frozen: the hull stays level and only turns
// about y. The hull's collider is a box fitted to the skin model's hull (the physics layer has
// no convex hulls under bodies); the lake's banks keep it on the water.
//
// Driving runs in the fixed step: the velocity blends toward forward x throttle x MaxSpeed;
// the turn rate toward steer x 90 deg/s x RotateSpeed x (forward speed / MaxSpeed), the same at
// any frame rate; reversing inverts it. The orbit camera turns by the look input per frame.
//
// Boarding and leaving zero the move input, the steering widget and every held button, so the
// boat never drives off by itself. "TURUN" with a screen open closes the screen first; a
// screen opened aboard takes the offer off the button, and it is offered again once it closes.
// A saved boat skin key that names nothing is kept as saved; the first skin is shown instead.
//
// Transcript: "boat-board", "boat-leave", "boat-skin KEY".
#include "Scripts/Manager/IInteractable.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

class BodyInput;
class BoatSkin;
class FishingController;
class PlayerController;
class PlayerDoll;
class UIVirtualSteer;
namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

class Boat : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(Boat)

public:
    static constexpr float LookThreshold = 0.01f;

    engine::Handle<engine::GameObject> PlayerControlUI;
    engine::Handle<engine::GameObject> BoatControlUI;
    float MaxSpeed = 5;
    float RotateSpeed = 1;
    float Acceleration = 1;
    float CameraSensitivity = 1;
    float TopClamp = 70;
    float BottomClamp = -30;
    std::vector<engine::Handle<engine::GameObject>> Cams;
    std::vector<engine::Handle<engine::GameObject>> FXs;
    float CameraAngleOverride = 0;
    float CameraRecenteringSpeed = 1;
    float CameraRecenteringVelocityThreshold = 20;
    engine::Handle<engine::Collider> InteractionCollider;
    engine::Handle<engine::Transform> SpawnPoint;
    engine::Handle<engine::Transform> PlayerSpawnPoint;
    engine::Handle<engine::Transform> SkinParent;
    engine::Handle<FishingController> Fishing; // `FishingController` in the editor
    engine::Handle<engine::GameObject> PlayerVisual;
    engine::Handle<engine::GameObject> OrbitCameraTarget;
    engine::Handle<PlayerDoll> Doll;
    engine::Handle<engine::GameObject> BikeSkinButton;
    engine::Handle<engine::GameObject> BoatSkinButton;
    engine::Handle<engine::Rigidbody> rb;
    float currentXSpeed = 0;
    float orbitYaw = 0;
    float orbitPitch = 0;
    engine::Handle<PlayerController> Player;
    bool Active = false;
    int currentView = 0;
    engine::Handle<BodyInput> m_input;
    engine::Handle<engine::GameObject> ChangeCamBtn;
    std::vector<const BoatSkin*> Skins;
    std::vector<const BoatSkin*> OwnedSkins;
    const BoatSkin* CurrentSkin = nullptr;
    // The steering widget whose output drives m_input (zeroed at boarding and leaving).
    engine::Handle<UIVirtualSteer> Steer;

    // Buoyancy.
    float WaterLevel = 0.5f;
    float RestDepth = 0.15f;
    std::vector<engine::Vector3> BuoyancyPoints{
        {-0.5f, 0, -1.2f}, {0.5f, 0, -1.2f}, {-0.5f, 0, 1.2f}, {0.5f, 0, 1.2f}};

    // IInteractable.
    std::string InteractLabel() const override { return "Naik"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::InteractObject;
    }
    void Interact() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void Ride(PlayerController* player);
    void Activate();
    void Deactivate();
    void Leave(Rivadan::Interaction::IInteractable* obj);
    void ChangeCam();
    void SyncOwnedSkins();
    void ChangeSkin(const BoatSkin* Skin);
    void ChangeSkin(const std::string& Skin);
    static float ClampAngle(float lfAngle, float lfMin, float lfMax);

    // The boat's forward speed in its own axes.
    float ForwardSpeed() const;

private:
    engine::Routine IActivateInput();
    engine::Routine ILeave();
    void showView(int index);
    void offerLeave();
    void zeroInput();
    // Wears the skin; saves its key only when `save`.
    void wear(const BoatSkin* skin, bool save);
    bool leaving_ = false;
};

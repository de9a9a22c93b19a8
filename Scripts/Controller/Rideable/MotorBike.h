#pragma once
// The motorbike: one per map once "Bike" is unlocked. "Naik" seats the player's doll on it and
// hands the controls to it (WASD rides, Space brakes, E or the button takes the offered road
// exit or gets off with "Turun").
//
// Physics (Bullet) as a raycast vehicle: a dynamic box body while ridden, kinematic when parked.
// Each wheel is a ray cast down from the chassis (front and rear), a spring-damper suspension
// that holds the body with the wheels on the ground; no wheel contact means free fall, and the
// upward speed is capped so a bump never throws the bike. Pitch and roll are locked at 0
// (FreezeRotationX/Z): the lean (up to TurnAngle 15 deg) and the handlebar turn (HandleAngle
// 30 deg) are drawn on `Root` and `Handle`, not simulated. Turning is a yaw rate from the
// steering, the speed and RotCurve, integrated by the bike each step and written upright as
// the body's rotation (the physics layer has no torque call).
//
// A ray ahead (RayPoint, 5 m, layer "MotorWay") finds road exits; the offer for one is made on
// the next frame only if the bike is still ridden and that exit is still the one ahead.
// "Turun" is offered only while no exit is; getting off withdraws every exit offer. From the
// press on an exit until the scene goes, the ride is frozen (no input, no offers, no getting off).
// While a screen is shown the bike takes no move input and offers no exit.
//
// Between maps (memory only, "MotorPosition" and "RideMotor"): the pose of the bike on each
// map, the map it was left on, and whether the player rode away. A carried pose is put on the
// ground; one off the map (or with no ground under it) puts the bike at its spawn.
//
// Transcript: "bike-ride MAP", "bike-leave MAP", "bike-exit-offered MAP", "bike-exit-withdrawn
// MAP", "bike-exit-taken MAP", "bike-arrive-riding MAP", "bike-skin KEY", "bike-hidden REASON".
#include "Scripts/Manager/IInteractable.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

class BodyInput;
class BikeSkin;
class BikeSkinChangeMenu;
class MotorWay;
class PlayerController;
class PlayerDoll;
class Pocong;
namespace engine {
class Animator;
class AudioSource;
class LODGroup;
class Rigidbody;
} // namespace engine
namespace Velkor::Data {
class UserData;
}
namespace Rivadan::Interaction {
class InteractionManager;
}

enum class GameMap { Lumbo = 0, Kampung = 1, Kota = 2 };
const char* GameMapName(GameMap map);

class MotorBike : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(MotorBike)

public:
    static constexpr float LookThreshold = 0.01f;

    struct MotorPosition {
        struct MotorPositionInfo {
            engine::Vector3 Position;
            engine::Quaternion Rotation;
        };
        GameMap LastMap = GameMap::Lumbo;
        std::optional<MotorPositionInfo> Lumbo, Kampung, Kota;
        std::optional<MotorPositionInfo>& Of(GameMap map) {
            return map == GameMap::Kampung ? Kampung : map == GameMap::Kota ? Kota : Lumbo;
        }
    };

    engine::Handle<engine::GameObject> ViewCam;
    engine::Handle<engine::Transform> ViewCamRoot;
    engine::Handle<engine::Transform> Handle;
    engine::Handle<engine::Transform> Root;
    std::vector<engine::Handle<engine::Transform>> Wheels;
    engine::Handle<engine::GameObject> PlayerDoll;
    engine::Handle<engine::GameObject> PlayerControlUI;
    engine::Handle<engine::GameObject> BikeControlUI;
    std::vector<engine::Handle<engine::GameObject>> Cameras;
    engine::Handle<engine::Transform> RayPoint;
    GameMap CurrentMap = GameMap::Lumbo;
    engine::Handle<::PlayerDoll> Doll;
    engine::Handle<engine::AudioSource> BikeSound;
    engine::Vector2 MinMaxPitch{0.5f, 1.f};
    bool Rided = false;
    engine::Handle<BodyInput> m_input;
    float orbitYaw = 0;
    float orbitPitch = 0;
    float TopClamp = 70;
    float BottomClamp = -30;
    float CameraRecenteringVelocityThreshold = 20;
    float CameraAngleOverride = 0;
    float CameraRecenteringSpeed = 1;
    float CameraSensitivity = 1;
    float MaxSpeed = 5;
    float Acceleration = 1;
    float HandleAngle = 30;
    float TurnAngle = 15;
    float RotSpeed = 1;
    float Inertia = 3;
    engine::Vector2 SpawnRadius{2.f, 1.5f};
    engine::Vector2 SpawnOffset{0.4f, 0.f};
    // Turning factor by speed ratio 0..1: (ratio, factor) keys, linear between them.
    std::vector<engine::Vector2> RotCurve{{0, 0.6f}, {0.5f, 1.f}, {1, 0.7f}};
    engine::Handle<PlayerController> Player;
    engine::Handle<Rivadan::Interaction::InteractionManager> interactionManager;
    engine::Handle<engine::Rigidbody> rb;
    int LastCam = 0;
    engine::Handle<MotorWay> LastMotorway;
    std::vector<const BikeSkin*> Skins;
    std::vector<const BikeSkin*> OwnedSkins;
    const BikeSkin* CurrentSkin = nullptr;
    engine::Handle<engine::Transform> BodySkinParent;
    engine::Handle<engine::Transform> BodyAnimParent;
    engine::Handle<engine::Transform> HandleSkinParent;
    engine::Handle<engine::Transform> LHandIK, RHandIK;
    engine::Handle<engine::Transform> IKs;
    engine::Handle<engine::Animator> DollAnim;
    engine::Handle<engine::LODGroup> BikeLOD;
    engine::Handle<engine::Transform> SitAnimPoint;
    engine::Handle<BikeSkinChangeMenu> Menu;
    Velkor::Data::UserData* data = nullptr;
    engine::Handle<::Pocong> Ghost;

    // Scene data beyond the table: where the bike stands at a plain start and the map's start
    // point (the last resort of getting off).
    engine::Handle<engine::Transform> BikeSpawn;
    engine::Handle<engine::Transform> MapStart;
    // The HUD button that opens the bike wardrobe, shown while riding (B on a keyboard).
    engine::Handle<engine::GameObject> SkinButton;
    // On the desktop, the HUD button that switches the view, shown while riding (C on a keyboard);
    // touch screens have theirs among the bike controls.
    engine::Handle<engine::GameObject> CamButton;
    // The raycast vehicle.
    float WheelBase = 0.6f; // wheel rays at z = +-WheelBase
    float RayHeight = 0.6f; // ray origins above the bike's origin; also the rest length
    float SuspensionTravel = 0.35f;
    float TurnRate = 1.6f;     // yaw rate at full steer and factor 1, radians per second
    float MaxRiseSpeed = 1.5f; // metres per second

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
    void OnDestroy() override;

    void Ride();
    void Leave(Rivadan::Interaction::IInteractable* obj);
    bool RespawnPlayer();
    void ChangeCam();
    void SyncOwnedSkins();
    void ChangeSkin(const std::string& key);
    void ChangeSkin(const BikeSkin* Skin);
    static float ClampAngle(float lfAngle, float lfMin, float lfMax);

    // Shown or hidden by the unlock and the carried record (start, and the villager's unlock).
    void ApplyShowRules();
    // Takes the offered exit (the exit's button); false when none is offered.
    bool TakeExit();
    bool ExitTaken() const { return exitTaken_; }
    float ForwardSpeed() const;
    float EnginePitch() const;
    float EvaluateRotCurve(float ratio) const;
    // Wheels touching the ground at the last physics step.
    int GroundedWheels() const { return grounded_; }
    // Drops the carried pose and riding flag (a re-login that takes the cloud data).
    static void ForgetCarried();

private:
    engine::Routine IArriveRiding();
    engine::Routine IParkLater();
    void startRiding();
    void offerLeave();
    void withdrawExit();
    void checkExits();
    bool screenShown() const;
    void placeOnGround(engine::Vector3 at, engine::Quaternion rotation);
    void wear(const BikeSkin* skin, bool raise);
    bool exitTaken_ = false;
    bool starting_ = false;
    int grounded_ = 0;
    int rideSerial_ = 0;
};

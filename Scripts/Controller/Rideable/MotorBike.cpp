/*
 * Lets the player get on a motorbike, ride it, get off and carry it from map to map. Interact and
 * the arrival coroutine both go through Ride, which finishes a frame later in startRiding; Leave
 * ends the ride. While Rided is set, Update handles the visuals, camera and exit prompts, and
 * FixedUpdate turns the same input into velocity. LastMotorway and exitTaken_ decide whether
 * getting off or an exit is on offer, and a taken exit freezes the bike. OnDestroy writes the ride
 * and pose messages to CrossSceneMessage, and Start on the next map reads them.
 */
#include "Scripts/Controller/Rideable/MotorBike.h"

#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Controller/BodyInputReceiver.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerDoll.h"
#include "Scripts/Controller/Rideable/MotorWay.h"
#include "Scripts/Controller/Rideable/Pocong.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Lumbo/LumboModels.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/ScriptableObjects/BikeSkin.h"
#include "Scripts/UI/BikeSkinChangeMenu.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/audio/AudioManager.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using Rivadan::Gameplay::CrossSceneMessage;
using Rivadan::Interaction::IInteractable;
using Rivadan::Interaction::InteractionManager;
using Rivadan::Interaction::InteractType;

namespace {
constexpr float Gravity = 9.81f;
// Its presence alone is the signal: OnDestroy sends it when the bike goes away ridden, and Start
// consumes it.
constexpr const char* RideMessage = "RideMotor";
// Carries one MotorPosition record: a pose per map plus the map where the bike was last left.
constexpr const char* PoseMessage = "MotorPosition";
// A carried pose is accepted within this distance of the origin on x and z: x = -60 passes, x = 61
// is refused.
constexpr float MapHalfSize = 60.f;

// A handle without an object is skipped, so callers need no check of their own.
void show(const engine::Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.Get()) g->SetActive(on);
}

// Without an OtherData instance the bike counts as locked.
bool unlocked() {
    auto* other = Instance::Find<Velkor::Data::OtherData>();
    if (!other) return false;
    const auto& f = other->UnlockedFeatures;
    return std::find(f.begin(), f.end(), "Bike") != f.end();
}

// Colliders that are not part of `self` (nor triggers: the queries ignore those).
bool blockedBy(const std::vector<Collider*>& hits, const Transform* self) {
    for (Collider* c : hits)
        if (c && !c->transform()->IsChildOf(self) && c->transform() != self) return true;
    return false;
}
} // namespace

const char* GameMapName(GameMap map) {
    switch (map) {
    case GameMap::Kampung:
        return "Kampung";
    case GameMap::Kota:
        return "Kota";
    default:
        return "Lumbo";
    }
}

void MotorBike::Awake() {
    rb = gameObject()->GetComponent<Rigidbody>();
}

// Dresses the bike first, then takes one of two paths. The return after starting the arrival
// coroutine matters: a bike ridden here still has the old LastMap in its record, so ApplyShowRules
// would hide it.
void MotorBike::Start() {
    data = Instance::Find<Velkor::Data::UserData>();
    if (AudioSource* s = BikeSound.Get()) s->SetMute(true);
    const std::string key = data ? data->CurrentBike : std::string("Default");
    const BikeSkin* skin = nullptr;
    for (const BikeSkin* s : Skins)
        if (s && s->Key == key) {
            skin = s;
            break;
        }
    if (!skin) {
        // The saved key stays as it is; the bike shows the default (else the first) skin.
        Log::Warning("MotorBike: saved bike skin '" + key + "' names no skin; showing the default");
        // There is no break, so the last skin keyed Default wins. Skins.front() may be null, which
        // the check before wear covers.
        for (const BikeSkin* s : Skins)
            if (s && s->Key == "Default") skin = s;
        if (!skin && !Skins.empty()) skin = Skins.front();
    }
    // Wearing the saved skin is no change: no mission event.
    if (skin) wear(skin, false);
    auto* messages = Instance::Find<CrossSceneMessage>();
    if (unlocked() && messages && messages->HasMessage(RideMessage)) {
        // Removed as it is used, so a later load starts riding only if OnDestroy has sent it
        // again.
        messages->TryRemove(RideMessage);
        StartCoroutine(IArriveRiding());
        return;
    }
    ApplyShowRules();
}

// Locked hides the bike, no record leaves it shown where it stands, and a record from another map
// hides it. Only a record naming this map moves it.
void MotorBike::ApplyShowRules() {
    if (!unlocked()) {
        // Logged only on the change from shown to hidden, so repeated calls on a locked bike add
        // no more lines.
        if (gameObject()->activeSelf())
            Transcript::Write(std::string("bike-hidden locked ") + GameMapName(CurrentMap));
        gameObject()->SetActive(false);
        return;
    }
    auto* messages = Instance::Find<CrossSceneMessage>();
    MotorPosition* record =
        messages ? const_cast<MotorPosition*>(messages->GetMessageAs<MotorPosition>(PoseMessage)) : nullptr;
    if (!record) {
        gameObject()->SetActive(true);
        return;
    }
    if (record->LastMap != CurrentMap) {
        Transcript::Write(std::string("bike-hidden elsewhere ") + GameMapName(CurrentMap) + " left-on " +
                          GameMapName(record->LastMap));
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    // If the record has no pose for this map, the bike stays where it is.
    if (const auto& pose = record->Of(CurrentMap)) placeOnGround(pose->Position, pose->Rotation);
}

// Takes a carried pose only if it is finite, on the map, above ground near its own height and
// clear of other colliders. Otherwise the bike goes to BikeSpawn.
void MotorBike::placeOnGround(Vector3 at, Quaternion rotation) {
    Transform* t = transform();
    auto toSpawn = [&](const char* why) {
        Log::Warning(std::string("MotorBike: carried pose ") + why + "; the bike stands at its spawn");
        if (Transform* s = BikeSpawn.Get()) t->SetPositionAndRotation(s->position(), s->rotation());
    };
    // The finite test has to be separate, because a NaN compares false with MapHalfSize and would
    // pass the range checks.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z) ||
        std::fabs(at.x) > MapHalfSize || std::fabs(at.z) > MapHalfSize) {
        toSpawn("lies off the map");
        return;
    }
    // Out of the way while the spot is tested, so the bike's own colliders are not found.
    t->SetPosition(at + Vector3{0, -500, 0});
    // Pushes the move into the physics scene at once; otherwise the queries below could still find
    // the bike at its old place.
    Physics::SyncTransforms();
    // Every layer but layer 2 and MotorWay, so an exit volume is neither ground nor an obstacle.
    const int32_t mask = ~(1 << 2) & ~static_cast<int32_t>(LayerMask::GetMask({"MotorWay"}));
    RaycastHit hit;
    // With at.y = 0.5 the ray runs from 2.5 down to -3.5, and ground above 1.5 is refused as a
    // roof or wall. A negative height is treated as 0 for both the start and the limit.
    const bool ground = Physics::Raycast(Vector3{at.x, std::max(at.y, 0.f) + 2.f, at.z}, Vector3{0, -1, 0},
                                         hit, 6.f, mask, QueryTriggerInteraction::Ignore);
    if (!ground || hit.point.y > std::max(at.y, 0.f) + 1.f) {
        toSpawn(ground ? "is under a roof or inside a wall" : "has no ground under it");
        return;
    }
    const Vector3 foot = hit.point;
    // The sphere spans 0.4 to 1.2 above the ground, so flat ground itself is not reported as an
    // obstacle.
    if (!Physics::OverlapSphere(foot + Vector3{0, 0.8f, 0}, 0.4f, mask, QueryTriggerInteraction::Ignore)
             .empty()) {
        toSpawn("is inside something");
        return;
    }
    // Upright on the ground: only the heading is carried.
    const float yaw = rotation.EulerAngles().y;
    t->SetPositionAndRotation(foot, Quaternion::Euler(0, yaw, 0));
}

// Brings the player to the arrival point, waits, then mounts and sets the bike down there. While
// it waits, starting_ makes Interact do nothing, so the ride cannot begin twice.
Routine MotorBike::IArriveRiding() {
    gameObject()->SetActive(true);
    starting_ = true;
    auto* messages = Instance::Find<CrossSceneMessage>();
    PlayerController* player = Instance::Find<PlayerController>();
    // The matching road end of this map: where the exit said the rider comes in.
    if (messages && player)
        if (const std::string* point = messages->GetMessageAs<std::string>(MotorWay::ArrivalMessage)) {
            if (GameObject* g = world().Find(*point))
                player->Respawn(g->transform());
            else
                Log::Warning("MotorBike: no arrival point '" + *point + "' on this map");
        }
    // Removed even if no player or point was found, so an old arrival point cannot affect a later
    // load.
    if (messages) messages->TryRemove(MotorWay::ArrivalMessage);
    for (int i = 0; i < 4; ++i)
        co_yield nullptr;
    starting_ = false;
    // Looked up afresh, since the object behind the earlier pointer may be gone after four frames.
    player = Instance::Find<PlayerController>();
    if (!player) co_return;
    // Read before Ride switches off the player's parent object; the bike is then put where the
    // player stood.
    const Vector3 at = player->transform()->position();
    const Quaternion rot = player->transform()->rotation();
    Ride();
    if (::PlayerDoll* d = Doll.Get()) d->Sync();
    placeOnGround(at, rot);
    Transcript::Write(std::string("bike-arrive-riding ") + GameMapName(CurrentMap));
    co_yield nullptr;
    // Sets the two control panels again a frame later, unless the rider has got off in between.
    if (Rided) {
        show(PlayerControlUI, false);
        show(BikeControlUI, true);
    }
}

void MotorBike::OnDestroy() {
    auto* messages = Instance::Find<CrossSceneMessage>();
    if (!messages) return;
    if (Rided) messages->Send(RideMessage);
    MotorPosition record;
    // Starts from the record already carried, so the poses stored for other maps survive.
    if (const MotorPosition* present = messages->GetMessageAs<MotorPosition>(PoseMessage)) record = *present;
    // A hidden bike writes nothing of its own. If it was left on Kota and is hidden on Kampung,
    // LastMap stays Kota when Kampung closes.
    if (gameObject()->activeSelf()) {
        record.Of(CurrentMap) =
            MotorPosition::MotorPositionInfo{transform()->position(), transform()->rotation()};
        // A ridden bike travels on with the player, so this map does not become the place it was
        // left.
        if (!Rided) record.LastMap = CurrentMap;
    }
    messages->Send(PoseMessage, record);
}

// Clears all three carried messages. A bike destroyed afterwards writes the pose record anew in
// OnDestroy.
void MotorBike::ForgetCarried() {
    if (auto* messages = Instance::Find<CrossSceneMessage>()) {
        messages->TryRemove(RideMessage);
        messages->TryRemove(PoseMessage);
        messages->TryRemove(MotorWay::ArrivalMessage);
    }
}

void MotorBike::Interact() {
    if (Rided || starting_) return;
    if (!interactionManager) interactionManager = Instance::Find<InteractionManager>();
    // The prompt for getting on is keyed by this bike, and offerLeave later uses the same key for
    // getting off, so it must go first.
    if (InteractionManager* im = interactionManager.Get()) im->RemoveInteraction(this);
    Ride();
}

// Does the first half of mounting now and leaves sound, input and physics to startRiding a frame
// later.
void MotorBike::Ride() {
    Rided = true;
    exitTaken_ = false;
    // Identifies this ride for the delayed call. If the player gets on, off and on again within a
    // frame, the call holding serial 1 finds 2 and does nothing.
    ++rideSerial_;
    if (!Player) Player = Instance::Find<PlayerController>();
    if (!interactionManager) interactionManager = Instance::Find<InteractionManager>();
    if (!rb) rb = gameObject()->GetComponent<Rigidbody>();
    show(ViewCam, true);
    show(PlayerDoll, true);
    if (::PlayerDoll* d = Doll.Get()) d->Sync();
    // Switches off the player's parent, and the player with it; RespawnPlayer switches it back on.
    if (PlayerController* p = Player.Get())
        if (Transform* top = p->transform()->parent()) top->gameObject()->SetActive(false);
    Delay::NextFrame(this, [h = engine::Handle<MotorBike>(this), serial = rideSerial_] {
        MotorBike* self = h.Get();
        if (self && self->Rided && self->rideSerial_ == serial) self->startRiding();
    });
}

void MotorBike::startRiding() {
    AudioManager::Play("Bike_Start");
    offerLeave();
    PlayerController* player = Player.Get();
    if (player) player->RideVehicle(m_input.Get());
    if (BodyInput* in = m_input.Get()) {
        // Clears any movement left in the input before enabling it, so the bike does not set off
        // by itself.
        in->MoveInput({});
        in->SetEnabled(true);
    }
    if (auto* r = gameObject()->GetComponent<BodyInputReceiver>()) r->SetEnabled(true);
    // FixedUpdate skips a kinematic body, so the bike cannot be driven before this point.
    if (Rigidbody* body = rb.Get()) body->isKinematic = false;
    show(PlayerControlUI, false);
    if (GameObject* ui = BikeControlUI.Get()) {
        ui->SetActive(true);
        if (ui->transform()->childCount() > 3) ui->transform()->GetChild(3)->gameObject()->SetActive(true);
    }
    // LastCam outlives a ride, so the view chosen last comes back.
    for (int i = 0; i < static_cast<int>(Cameras.size()); ++i)
        show(Cameras[static_cast<std::size_t>(i)], i == LastCam);
    if (AudioSource* s = BikeSound.Get()) {
        s->SetMute(false);
        if (!s->isPlaying()) s->Play();
    }
    // Needs the doll already active, which Ride sees to. wear skips the pose while the doll is
    // inactive, so it is played here on mounting.
    if (Animator* a = DollAnim.Get(); a && CurrentSkin && a->gameObject()->activeInHierarchy())
        a->Play(CurrentSkin->SitAnim);
    show(SkinButton, true);
    show(CamButton, true);
    if (::Pocong* g = Ghost.Get()) g->Show();
    Transcript::Write(std::string("bike-ride ") + GameMapName(CurrentMap));
}

// Called on mounting, when an exit drops out of view and when a screen opens. The callback holds a
// handle, so it does nothing once the bike is gone.
void MotorBike::offerLeave() {
    InteractionManager* im = interactionManager.Get();
    if (!im || !Rided || exitTaken_) return;
    im->AddInteraction(
        [h = engine::Handle<MotorBike>(this)](IInteractable* o) {
            if (MotorBike* self = h.Get()) self->Leave(o);
        },
        this, "Turun", InteractType::InteractObject);
}

void MotorBike::withdrawExit() {
    MotorWay* way = LastMotorway.Get();
    // Cleared even if the prompt was never added: checkExits adds it a frame late, and that
    // pending call gives up when it sees LastMotorway has changed.
    LastMotorway = {};
    if (!way) return;
    if (InteractionManager* im = interactionManager.Get(); im && im->Has(way)) {
        im->RemoveInteraction(way);
        Transcript::Write("bike-exit-withdrawn " + way->MapName);
    }
}

void MotorBike::Leave(IInteractable*) {
    // Frozen after an exit was taken; "Turun" only while no exit is ahead.
    if (!Rided || exitTaken_ || LastMotorway.Get()) return;
    // Comes before any change of state: if there is no player to put down, the ride simply goes
    // on.
    if (!RespawnPlayer()) return;
    if (::PlayerDoll* d = Doll.Get()) d->SyncOut();
    if (::Pocong* g = Ghost.Get()) g->Hide();
    Rided = false;
    withdrawExit();
    show(ViewCam, false);
    if (BodyInput* in = m_input.Get()) {
        in->MoveInput({});
        in->SetEnabled(false);
    }
    if (auto* r = gameObject()->GetComponent<BodyInputReceiver>()) r->SetEnabled(false);
    show(PlayerDoll, false);
    show(PlayerControlUI, true);
    show(BikeControlUI, false);
    show(SkinButton, false);
    show(CamButton, false);
    if (AudioSource* s = BikeSound.Get()) s->SetMute(true);
    for (const auto& c : Cameras)
        show(c, false);
    // The bike is stopped but stays dynamic, so it can still drop to the ground until IParkLater
    // makes it kinematic.
    if (Rigidbody* body = rb.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    if (Transform* r = Root.Get()) r->SetLocalRotation(Quaternion::identity());
    Transcript::Write(std::string("bike-leave ") + GameMapName(CurrentMap));
    StartCoroutine(IParkLater());
}

Routine MotorBike::IParkLater() {
    co_yield WaitForSeconds{5.f};
    // Getting on again within the five seconds sets Rided, and the body must then stay dynamic.
    if (Rigidbody* body = rb.Get(); body && !Rided) body->isKinematic = true;
}

// Tries up to 100 random spots beside the bike, then one behind it, then the map's start point.
// Returns false only when there is no player, before anything has been changed.
bool MotorBike::RespawnPlayer() {
    Transform* t = transform();
    const int32_t mask = ~(1 << 2) & ~static_cast<int32_t>(LayerMask::GetMask({"MotorWay"}));
    // A spot with ground under it (seen from above) and room for the player's capsule.
    auto spotFree = [&](Vector3 spot, Vector3& foot) {
        RaycastHit hit;
        // The ray runs from 2.5 above the spot to 1.5 below it, so the foot follows sloping
        // ground.
        if (!Physics::Raycast(spot + Vector3{0, 2.5f, 0}, Vector3{0, -1, 0}, hit, 4.f, mask,
                              QueryTriggerInteraction::Ignore))
            return false;
        // Ground near the bike's own level: not a roof, not the bike.
        if (hit.point.y > t->position().y + 0.6f || !blockedBy({hit.collider}, t)) return false;
        foot = hit.point;
        // Three overlapping spheres stand in for the capsule, covering 0.15 to 1.85 above the
        // foot.
        for (float h : {0.5f, 1.0f, 1.5f})
            if (blockedBy(Physics::OverlapSphere(foot + Vector3{0, h, 0}, 0.35f, mask,
                                                 QueryTriggerInteraction::Ignore),
                          t))
                return false;
        return true;
    };
    Vector3 spot, foot;
    bool found = false;
    Rng& rng = Random::Shared();
    for (int i = 0; i < 100 && !found; ++i) {
        const Vector3 side = rng.Value() < 0.5f ? t->right() : t->right() * -1.f;
        // The side and the place along the bike are random, while the sideways distance is fixed.
        // With SpawnRadius (2, 2) and SpawnOffset (0.5, 0.5), spots lie 1.5 out and from -0.5 to
        // 1.5 forward.
        const float f = rng.Range(-SpawnRadius.y / 2, SpawnRadius.y / 2) + SpawnOffset.y;
        const Vector3 base = t->position() + t->forward() * f + Vector3{0, 0.5f, 0};
        spot = base + side * (SpawnRadius.x / 2 + SpawnOffset.x);
        RaycastHit hit;
        bool wayBlocked = false;
        // Looks from the bike towards the spot, so the player is not put on the far side of a
        // wall. Hits on the bike or on one of its parents do not count.
        if (Physics::Raycast(base, side, hit, SpawnRadius.x / 2 + SpawnOffset.x, mask,
                             QueryTriggerInteraction::Ignore))
            wayBlocked = !t->IsChildOf(hit.transform()) && !hit.transform()->IsChildOf(t);
        found = !wayBlocked && spotFree(spot, foot);
    }
    if (!found) {
        spot = t->position() - t->forward() * 1.6f;
        found = spotFree(spot, foot);
        if (found) Log::Info("MotorBike: no room at the sides; getting off behind the bike");
    }
    if (!found) {
        Transform* start = MapStart.Get();
        Log::Warning("MotorBike: no room around the bike; getting off at the map's start point");
        // The last resort is taken without a room test, so lack of space alone never keeps the
        // rider on the bike.
        foot = start ? start->position() : t->position() + Vector3{0, 0, 0};
    }
    PlayerController* player = Player ? Player.Get() : Instance::Find<PlayerController>();
    if (!player) return false;
    // Undoes the switch-off in Ride before Respawn and LeaveBike act on the player.
    if (Transform* top = player->transform()->parent()) top->gameObject()->SetActive(true);
    player->Respawn(foot + Vector3{0, 0.02f, 0}, Quaternion::Euler(0, t->eulerAngles().y, 0));
    if (InteractionManager* im = interactionManager.Get()) im->RemoveInteraction(this);
    player->LeaveBike();
    return true;
}

bool MotorBike::screenShown() const {
    auto* menus = Instance::Find<Velkor::UI::MenuManager>();
    return menus && menus->HasMenuShowed();
}

// Signed: negative while rolling backwards, and 0 without a body.
float MotorBike::ForwardSpeed() const {
    Rigidbody* body = rb.Get();
    return body ? Vector3::Dot(body->velocity(), transform()->forward()) : 0.f;
}

// With MaxSpeed 20 and MinMaxPitch (1, 2), a speed of 5 gives 0.25 of the range, so 1.25.
// Reversing clamps to the lowest pitch.
float MotorBike::EnginePitch() const {
    return MinMaxPitch.x + std::clamp(ForwardSpeed() / MaxSpeed, 0.f, 1.f) * (MinMaxPitch.y - MinMaxPitch.x);
}

// Linear between points, which must be sorted by x, and constant beyond both ends. For (0, 1) and
// (1, 0.5), r = 0.5 gives 0.75. An empty curve leaves steering unscaled, and the b.x > a.x test
// avoids a division by zero.
float MotorBike::EvaluateRotCurve(float r) const {
    if (RotCurve.empty()) return 1.f;
    if (r <= RotCurve.front().x) return RotCurve.front().y;
    for (std::size_t i = 1; i < RotCurve.size(); ++i)
        if (r <= RotCurve[i].x) {
            const Vector2 a = RotCurve[i - 1], b = RotCurve[i];
            return b.x > a.x ? a.y + (b.y - a.y) * (r - a.x) / (b.x - a.x) : b.y;
        }
    return RotCurve.back().y;
}

// Takes off at most one full turn before clamping: with limits of -360 and 360, 370 becomes 10,
// while 725 becomes 365 and then 360.
float MotorBike::ClampAngle(float a, float lo, float hi) {
    if (a < -360.f) a += 360.f;
    if (a > 360.f) a -= 360.f;
    return std::clamp(a, lo, hi);
}

void MotorBike::ChangeCam() {
    if (Cameras.empty()) return;
    // Wraps round: three cameras go 0, 1, 2, 0. Off the bike only the index changes, and
    // startRiding shows that camera later.
    LastCam = LastCam + 1 >= static_cast<int>(Cameras.size()) ? 0 : LastCam + 1;
    if (!Rided) return;
    for (int i = 0; i < static_cast<int>(Cameras.size()); ++i)
        show(Cameras[static_cast<std::size_t>(i)], i == LastCam);
}

// Looks five units ahead for a MotorWay and acts only when the result changes, so prompts are not
// added again every frame.
void MotorBike::checkExits() {
    InteractionManager* im = interactionManager.Get();
    Transform* ray = RayPoint.Get();
    if (!im || !ray) return;
    MotorWay* way = nullptr;
    RaycastHit hit;
    // Triggers count here, unlike in the ground and obstacle queries.
    if (Physics::Raycast(ray->position(), ray->forward(), hit, 5.f,
                         static_cast<int32_t>(LayerMask::GetMask({"MotorWay"})),
                         QueryTriggerInteraction::Collide))
        if (GameObject* g = hit.gameObject()) way = g->GetComponentInParent<MotorWay>();
    if (way && way != LastMotorway.Get()) {
        withdrawExit();
        LastMotorway = way;
        // Getting off is withdrawn at once, while the exit is offered a frame later; Leave also
        // refuses while LastMotorway is set.
        im->RemoveInteraction(this);
        Delay::NextFrame(this, [h = engine::Handle<MotorBike>(this), w = engine::Handle<MotorWay>(way)] {
            MotorBike* self = h.Get();
            MotorWay* exit = w.Get();
            // Only if still ridden and that exit is still the one ahead.
            if (!self || !exit || !self->Rided || self->exitTaken_ || self->LastMotorway.Get() != exit ||
                self->screenShown())
                return;
            if (InteractionManager* m = self->interactionManager.Get()) {
                m->AddInteraction(
                    [h](IInteractable*) {
                        if (MotorBike* b = h.Get()) b->TakeExit();
                    },
                    exit, exit->MapName, InteractType::EnterRoom);
                Transcript::Write("bike-exit-offered " + exit->MapName);
            }
        });
    } else if (!way && LastMotorway.Get()) {
        withdrawExit();
        // Checked again after the frame, as another exit may have come into view or the rider may
        // have got off.
        Delay::NextFrame(this, [h = engine::Handle<MotorBike>(this)] {
            MotorBike* self = h.Get();
            if (self && self->Rided && !self->exitTaken_ && !self->LastMotorway.Get()) self->offerLeave();
        });
    }
}

// Works only while the exit's prompt is still registered. exitTaken_ is set before Enter, so a
// second call returns false.
bool MotorBike::TakeExit() {
    MotorWay* way = LastMotorway.Get();
    if (!Rided || exitTaken_ || !way) return false;
    InteractionManager* im = interactionManager.Get();
    if (!im || !im->Has(way)) return false;
    // Frozen until the scene goes, so the player always arrives riding.
    exitTaken_ = true;
    if (BodyInput* in = m_input.Get()) {
        in->MoveInput({});
        in->SetEnabled(false);
    }
    if (Rigidbody* body = rb.Get()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    im->RemoveInteraction(way);
    im->RemoveInteraction(this);
    Transcript::Write("bike-exit-taken " + way->MapName);
    way->Enter(way);
    return true;
}

// Runs only while ridden, and covers everything done per frame; speed and heading are changed in
// FixedUpdate.
void MotorBike::Update() {
    if (!Rided) return;
    const float dt = Time::deltaTime();
    BodyInput* in = m_input.Get();
    const bool screen = screenShown();
    // With a screen open or an exit taken the input reads as zero, so the handlebar eases back to
    // the middle instead of staying turned.
    const Vector2 move = in && !screen && !exitTaken_ ? in->move : Vector2{};
    const float vz = ForwardSpeed();
    if (Transform* h = Handle.Get())
        h->SetLocalRotation(
            Quaternion::Slerp(h->localRotation(), Quaternion::Euler(0, move.x * HandleAngle, 0), dt * 5.f));
    // Lean grows with speed up to 1 and flips in reverse. With TurnAngle 20 and full right input,
    // a speed of 0.5 aims at -10 degrees and any speed from 1 up at -20.
    if (Transform* r = Root.Get())
        r->SetLocalRotation(
            Quaternion::Slerp(r->localRotation(),
                              Quaternion::Euler(0, 0, -std::clamp(vz, -1.f, 1.f) * move.x * TurnAngle), dt));
    if (!screen) {
        const float step = Time::fixedDeltaTime();
        const Vector2 look = in ? in->look : Vector2{};
        // Compares the squared length, so a LookThreshold of 0.01 ignores input shorter than 0.1.
        if (look.x * look.x + look.y * look.y >= LookThreshold) {
            orbitYaw += look.x * step * CameraSensitivity * 30.f;
            orbitPitch += look.y * step * CameraSensitivity * 30.f;
        }
        orbitYaw = ClampAngle(orbitYaw, -360.f, 360.f);
        orbitPitch = ClampAngle(orbitPitch, BottomClamp, TopClamp);
        if (Transform* target = ViewCamRoot.Get()) {
            // Relative to the bike, so the view follows the road.
            target->SetLocalRotation(Quaternion::Euler(orbitPitch + CameraAngleOverride, orbitYaw, 0));
            Rigidbody* body = rb.Get();
            if (body && body->velocity().Magnitude() > CameraRecenteringVelocityThreshold)
                target->SetLocalRotation(Quaternion::Slerp(target->localRotation(), Quaternion::identity(),
                                                           step * CameraRecenteringSpeed));
        }
        if (Application::platform() != RuntimePlatform::Android && Input::GetKeyDown("c")) ChangeCam();
        if (BikeSkinChangeMenu* wardrobe = Menu.Get(); wardrobe && !exitTaken_ && Input::GetKeyDown("b"))
            wardrobe->Show();
    }
    if (AudioSource* s = BikeSound.Get()) s->SetPitch(EnginePitch());
    if (screen || exitTaken_) {
        // An open screen swaps the exit prompt for getting off. As LastMotorway is cleared too,
        // checkExits sees the exit as new once the screen closes and offers it again.
        if (!exitTaken_ && LastMotorway.Get()) {
            withdrawExit();
            offerLeave();
        }
    } else {
        checkExits();
    }
    // wear points SitAnimPoint at the current skin's seat, and the rider's model is kept on it
    // here.
    if (Transform* seat = SitAnimPoint.Get())
        if (GameObject* d = PlayerDoll.Get(); d && d->transform()->childCount() > 0)
            d->transform()->GetChild(0)->SetLocalPosition(seat->localPosition());
    if (Transform* ik = IKs.Get())
        if (Transform* h = Handle.Get(); h && h->childCount() > 0)
            ik->SetLocalPosition(h->GetChild(0)->localPosition());
}

// Throttle, alignment, speed cap, steering and slowing act on the drive velocity; the vertical
// part is set aside meanwhile and goes through the suspension at the end.
void MotorBike::FixedUpdate() {
    Rigidbody* body = rb.Get();
    if (!Rided || !body || body->isKinematic) return;
    if (exitTaken_) {
        // Repeated every step, so gravity builds up no speed while the scene change is pending.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        return;
    }
    const float dt = Time::fixedDeltaTime();
    BodyInput* in = m_input.Get();
    const bool screen = screenShown();
    const Vector2 move = in && !screen ? in->move : Vector2{};
    const bool brake = in && !screen && in->jump;
    Transform* t = transform();
    const Vector3 fwd = t->forward();
    Vector3 v = body->velocity();
    const float startSpeed = v.Magnitude();
    // Acceleration is a gain per physics step, not per second, so changing the fixed step changes
    // how quickly the bike picks up speed.
    v += fwd * (move.y * Acceleration);
    // Kept apart because the next lines bend and cap the whole vector; without it a fall would be
    // lost.
    const float vy = v.y;
    // Along the bike's own axis only.
    const float along = Vector3::Dot(v, fwd);
    // Turns the full length onto the axis instead of projecting it, so bends cost no speed: length
    // 10 with 8 along fwd stays 10. With nothing along the axis the result is zero.
    v = along == 0.f ? Vector3{} : fwd * (along > 0 ? 1.f : -1.f) * v.Magnitude();
    if (v.Magnitude() > MaxSpeed) v = v.Normalized() * MaxSpeed;
    const float vz = Vector3::Dot(v, fwd);
    // The clamped speed means no turning at a standstill and opposite steering in reverse; the
    // curve then scales it by the share of MaxSpeed.
    const float turn =
        move.x * RotSpeed * std::clamp(vz, -1.f, 1.f) * EvaluateRotCurve(std::fabs(vz / MaxSpeed));
    // The heading is turned here, upright (pitch and roll stay 0); the body only slides and falls.
    body->SetAngularVelocity({});
    // turn * TurnRate is in radians per second, and the last factor converts to degrees: 1 with a
    // 0.02 step turns about 1.15 degrees.
    t->SetRotation(Quaternion::Euler(0, t->eulerAngles().y + turn * TurnRate * dt * 57.29578f, 0));
    const float spin = startSpeed * (move.y >= 0 ? 1.f : -1.f);
    for (const auto& w : Wheels)
        if (Transform* wt = w.Get()) wt->Rotate({spin, 0, 0});
    // Coasting drag: with Inertia 2 and a 0.02 step, each step takes off 1 percent. The clamp
    // keeps a tiny Inertia from reversing the bike.
    if (move.y == 0.f) v = v * (1.f - std::clamp(dt / Inertia, 0.f, 1.f));
    // Applies on top of the drag: a 0.02 step takes off 8 percent.
    if (brake) v = v * (1.f - std::clamp(dt * 4.f, 0.f, 1.f));
    v.y = vy;
    // Suspension: each wheel a ray down from the chassis, a spring-damper holding its share.
    const int32_t mask = ~(1 << 2) & ~static_cast<int32_t>(LayerMask::GetMask({"MotorWay"}));
    // Damping of twice omega is critical damping, so the chassis settles at its height without
    // bouncing.
    const float omega = 14.f, damping = 2.f * omega;
    grounded_ = 0;
    float lift = 0;
    // One ray at the front and one at the rear. A ray that finds no ground adds no lift, so off
    // the ground the bike just falls.
    for (float z : {WheelBase, -WheelBase}) {
        RaycastHit hit;
        const Vector3 origin = t->position() + t->rotation() * Vector3{0, RayHeight, z};
        if (!Physics::Raycast(origin, Vector3{0, -1, 0}, hit, RayHeight + SuspensionTravel, mask,
                              QueryTriggerInteraction::Ignore))
            continue;
        if (hit.transform() && (hit.transform() == t || hit.transform()->IsChildOf(t))) continue;
        ++grounded_;
        // Positive when the chassis sits too low, negative when it hangs too high, which pulls it
        // down. At 0 with no vertical speed, two grounded wheels give exactly Gravity and hold the
        // bike level.
        const float compression = RayHeight - hit.distance;
        lift += 0.5f * (Gravity + omega * omega * compression - damping * v.y);
    }
    v.y += lift * dt;
    // Limits only the upward speed, so a sudden step in the ground cannot fling the bike up;
    // falling is not capped.
    if (v.y > MaxRiseSpeed) v.y = MaxRiseSpeed;
    body->SetVelocity(v);
}

// Rebuilds the list in the order of OwnedBikes. A key without a matching skin is left out.
void MotorBike::SyncOwnedSkins() {
    OwnedSkins.clear();
    if (!data) data = Instance::Find<Velkor::Data::UserData>();
    if (!data) return;
    for (const std::string& key : data->OwnedBikes)
        for (const BikeSkin* s : Skins)
            if (s && s->Key == key) {
                OwnedSkins.push_back(s);
                break;
            }
}

// An unknown key changes nothing. Neither overload stores the choice in UserData.
void MotorBike::ChangeSkin(const std::string& key) {
    for (const BikeSkin* s : Skins)
        if (s && s->Key == key) {
            ChangeSkin(s);
            return;
        }
}

void MotorBike::ChangeSkin(const BikeSkin* skin) {
    wear(skin, true);
}

// Checks holders and model before touching the bike, so a failed change keeps the old look. The
// model's first four children must be body, rear, handle and seat, and the handle needs at least
// five children.
void MotorBike::wear(const BikeSkin* skin, bool raise) {
    Transform* body = BodySkinParent.Get();
    Transform* anim = BodyAnimParent.Get();
    Transform* handleParent = HandleSkinParent.Get();
    if (!skin || !body || !anim || !handleParent) return;
    GameObject* model = Rivadan::Ponds::LumboModels::Instantiate(skin->SkinObject, nullptr);
    if (!model) return;
    Transform* m = model->transform();
    if (m->childCount() < 4 || m->GetChild(2)->childCount() < 5) {
        Log::Warning("MotorBike: skin '" + skin->Key + "' lacks its parts; the bike keeps its look");
        model->SetActive(false);
        Destroy(model);
        return;
    }
    if (raise)
        if (auto* mm = Instance::Find<Velkor::Gameplay::Missions::MissionManager>())
            mm->RegisterEvent("Motor_ChangeSkin");
    // These handles point into the old skin; the list is refilled with the rear and then the front
    // wheel, which FixedUpdate spins.
    Wheels.clear();
    CurrentSkin = skin;
    auto clear = [this](Transform* parent) {
        for (Transform* old : parent->children()) {
            // The rider doll may sit under a holder: never thrown away with the skin.
            if (GameObject* d = PlayerDoll.Get();
                d && (d->transform() == old || d->transform()->IsChildOf(old)))
                continue;
            old->gameObject()->SetActive(false);
            Destroy(old->gameObject());
        }
    };
    clear(body);
    clear(anim);
    // All four parts are fetched before any is moved, because each SetParent takes a child out of
    // the model and shifts the indices of the rest.
    Transform* bodyPart = m->GetChild(0);
    Transform* rear = m->GetChild(1);
    Transform* handle = m->GetChild(2);
    Transform* seat = m->GetChild(3);
    bodyPart->SetParent(body, false);
    rear->SetParent(body, false);
    Wheels.emplace_back(rear);
    // Only the first child is the old handle, since SetAsFirstSibling below puts each new one
    // there; other children stay.
    if (handleParent->childCount() > 0) {
        GameObject* first = handleParent->GetChild(0)->gameObject();
        first->SetActive(false);
        Destroy(first);
    }
    const Vector3 hp = handle->localPosition();
    const Quaternion hr = handle->localRotation();
    handle->SetParent(handleParent, false);
    // The pivot takes over the handle's pose and the handle itself is zeroed, so the offset is not
    // applied twice and steering turns about the pivot.
    if (Transform* pivot = handleParent->parent()) {
        pivot->SetLocalPosition(hp);
        pivot->SetLocalRotation(hr);
    }
    handle->SetLocalPosition({});
    handle->SetLocalRotation(Quaternion::identity());
    handle->SetAsFirstSibling();
    Transform* front = handle->GetChild(2);
    Wheels.emplace_back(front);
    if (Animator* a = DollAnim.Get(); a && a->gameObject()->activeInHierarchy()) a->Play(skin->SitAnim);
    if (LODGroup* lod = BikeLOD.Get()) {
        // Keeps the switching heights already set on the group, and uses the fixed values only for
        // levels it lacks.
        const float h0 = lod->lods.size() > 0 ? lod->lods[0].screenRelativeTransitionHeight : 0.25f;
        const float h1 = lod->lods.size() > 1 ? lod->lods[1].screenRelativeTransitionHeight : 0.02f;
        LOD l0{h0, {}}, l1{h1, {}};
        auto add = [](LOD& level, Transform* part, int child) {
            // A part without this child adds nothing to the level.
            if (part->childCount() <= child) return;
            for (Renderer* r : part->GetChild(child)->gameObject()->GetComponentsInChildren<Renderer>(true))
                level.renderers.emplace_back(r);
        };
        std::vector<Transform*> parts{bodyPart, handle};
        // Rear and front wheel are added as parts of their own only if the rear has children;
        // otherwise body and handle supply all the renderers.
        if (rear->childCount() > 0) parts = {bodyPart, rear, handle, front};
        for (Transform* p : parts) {
            add(l0, p, 0);
            add(l1, p, 1);
        }
        lod->SetLODs({l0, l1});
        lod->RecalculateBounds();
    }
    // Handle children 3 and 4 mark the right and left grips. The child count check at the top
    // guarantees that they exist.
    for (auto [ik, i] : {std::pair{RHandIK.Get(), 3}, std::pair{LHandIK.Get(), 4}})
        if (ik) {
            ik->SetLocalPosition(handle->GetChild(i)->localPosition());
            ik->SetLocalRotation(handle->GetChild(i)->localRotation());
        }
    const Vector3 sp = seat->localPosition();
    const Quaternion sr = seat->localRotation();
    seat->SetParent(anim, false);
    SitAnimPoint = seat;
    // Seats the rider at once, so the doll also fits the new skin while nobody is riding and
    // Update returns early.
    if (GameObject* d = PlayerDoll.Get(); d && d->transform()->childCount() > 0) {
        d->transform()->GetChild(0)->SetLocalPosition(sp);
        d->transform()->GetChild(0)->SetLocalRotation(sr);
    }
    // The four parts have moved to the bike by now, so only what is left of the model is
    // destroyed.
    model->SetActive(false);
    Destroy(model);
    Transcript::Write("bike-skin " + skin->Key);
}

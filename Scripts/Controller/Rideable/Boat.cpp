/*
 * Runs the boat from boarding to leaving: its controls, floating, steering, cameras and skins.
 * Interact leads to Ride, which activates the body and hands over controls, interface and figure;
 * Leave starts a routine that undoes this in a fixed order. Active gates driving and the camera,
 * while leaving_ covers the time between the request to leave and its end. FixedUpdate moves the
 * body and Update handles the camera and the leave offer. Each skin change goes through wear,
 * which replaces the model under SkinParent.
 */
#include "Scripts/Controller/Rideable/Boat.h"

#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Controller/BodyInputReceiver.h"
#include "Scripts/Controller/FishingController.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerDoll.h"
#include "Scripts/Data/UserData.h"
#include "Scripts/Lumbo/LumboModels.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/ScriptableObjects/BoatSkin.h"
#include "Scripts/UI/FishingMenu.h"
#include "Scripts/UI/Virtual/UIVirtualSteer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using Rivadan::Interaction::IInteractable;
using Rivadan::Interaction::InteractionManager;
using Rivadan::Interaction::InteractType;

namespace {
constexpr float Deg2Rad = 0.0174532925f;
constexpr float Gravity = 9.81f;
void show(const Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.Get()) g->SetActive(on);
}
} // namespace

void Boat::Awake() {
    rb = gameObject()->GetComponent<Rigidbody>();
}

void Boat::Start() {
    // The record is looked up at each use: a re-login replaces it.
    auto* data = Instance::Find<Velkor::Data::UserData>();
    // Without a user record the key is "Default", which is then looked up like a saved one.
    const std::string key = data ? data->CurrentBoat : std::string("Default");
    const BoatSkin* skin = nullptr;
    for (const BoatSkin* s : Skins)
        if (s && s->Key == key) {
            skin = s;
            break;
        }
    if (skin) {
        wear(skin, false); // the saved skin: nothing to save
    } else {
        // An unknown key stays in the save; the boat still shows (and floats) in the first skin.
        Log::Warning("Boat: saved boat skin '" + key + "' is not in this scene; showing the first skin");
        if (!Skins.empty()) wear(Skins.front(), false);
    }
}

void Boat::Interact() {
    auto* player = Instance::Find<PlayerController>();
    if (!player || Active) return;
    Ride(player);
    // The rig's parent is hidden after Ride has finished with the player; ILeave shows it again.
    if (Transform* setup = player->transform()->parent()) setup->gameObject()->SetActive(false);
}

// Clearing currentXSpeed as well keeps the turn rate of one ride from carrying over into the next.
void Boat::zeroInput() {
    if (BodyInput* in = m_input.Get()) {
        in->move = in->look = {};
        in->jump = false;
        in->sprint = false;
    }
    if (UIVirtualSteer* s = Steer.Get()) s->ResetInput();
    currentXSpeed = 0;
}

void Boat::Ride(PlayerController* player) {
    if (!player) return;
    show(BikeSkinButton, false);
    show(BoatSkinButton, true);
    show(ChangeCamBtn, true);
    CameraSensitivity = 1;
    // ILeave finds the player to bring back through this handle.
    Player = player;
    Activate();
    showView(currentView);
    for (const auto& fx : FXs)
        if (GameObject* g = fx.Get()) {
            g->SetActive(true);
            for (ParticleSystem* ps : g->GetComponentsInChildren<ParticleSystem>())
                ps->Play();
        }
    player->RideVehicle(m_input.Get());
    if (auto* im = Instance::Find<InteractionManager>())
        im->AddInteraction(
            [h = Handle<Boat>(this)](IInteractable* o) {
                // The offer may outlive the boat, so it holds a handle and does nothing once the
                // boat is gone.
                if (Boat* self = h.Get()) self->Leave(o);
            },
            this, "TURUN", true, InteractType::InteractObject);
    // The figure first, so the trip's idle pose reaches its animator.
    show(PlayerVisual, true);
    if (GameObject* v = PlayerVisual.Get())
        if (auto* doll = v->GetComponent<PlayerDoll>()) doll->Sync();
    if (FishingController* f = Fishing.Get()) f->StartFishing();
    show(BoatControlUI, true);
    show(PlayerControlUI, false);
    if (PlayerDoll* d = Doll.Get()) d->Sync();
    Transcript::Write("boat-board");
}

void Boat::Activate() {
    if (auto* c = InteractionCollider.Get()) c->SetEnabled(false);
    Active = true;
    leaving_ = false;
    // FixedUpdate skips a kinematic body, so without this the boat would neither float nor drive.
    if (Rigidbody* body = rb.Get()) body->isKinematic = false;
    zeroInput();
    StartCoroutine(IActivateInput());
}

Routine Boat::IActivateInput() {
    auto* receiver = gameObject()->GetComponent<BodyInputReceiver>();
    if (receiver) receiver->SetEnabled(false);
    co_yield nullptr;
    // Active is asked again because the boat may have been left during the waited frame, and its
    // input must then stay off.
    if (receiver && Active) receiver->SetEnabled(true);
}

void Boat::Deactivate() {
    if (auto* c = InteractionCollider.Get()) c->SetEnabled(true);
    Active = false;
    if (Rigidbody* body = rb.Get()) {
        // The speeds are cleared while the body is still dynamic, so the next ride starts from
        // rest.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->isKinematic = true;
    }
    if (auto* receiver = gameObject()->GetComponent<BodyInputReceiver>()) receiver->SetEnabled(false);
    zeroInput();
}

void Boat::Leave(IInteractable*) {
    // A second request during the leaving routine is dropped, so the routine cannot run twice at
    // once.
    if (!Active || leaving_) return;
    leaving_ = true;
    StartCoroutine(ILeave());
}

// Order matters here: the boat is stopped before it is moved to its mooring, and the rig is active
// again before the player is told to leave and respawn.
Routine Boat::ILeave() {
    co_yield WaitForEndOfFrame{};
    // An open screen (the boat wardrobe) closes first, so no controls come back under it.
    if (auto* menus = Instance::Find<Velkor::UI::MenuManager>())
        for (auto& h : menus->Menus)
            if (Velkor::UI::MenuController* screen = h.Get();
                screen && screen->Active() && !dynamic_cast<FishingMenu*>(screen))
                screen->Close();
    Deactivate();
    if (Transform* spawn = SpawnPoint.Get())
        transform()->SetPositionAndRotation(spawn->position(), spawn->rotation());
    for (const auto& c : Cams)
        show(c, false);
    for (const auto& fx : FXs)
        show(fx, false);
    if (FishingController* f = Fishing.Get()) f->EndFishing();
    // The figure's doll gives the rain effect back before the figure is hidden.
    if (GameObject* v = PlayerVisual.Get())
        if (auto* doll = v->GetComponent<PlayerDoll>()) doll->SyncOut();
    show(PlayerVisual, false);
    if (GameObject* ui = BoatControlUI.Get()) {
        // The fourth child of the boat's interface is switched off on its own, so it is not
        // showing when the interface returns at the next boarding.
        if (ui->transform()->childCount() > 3) ui->transform()->GetChild(3)->gameObject()->SetActive(false);
        ui->SetActive(false);
    }
    show(PlayerControlUI, true);
    PlayerController* player = Player.Get();
    if (player) {
        if (Transform* setup = player->transform()->parent()) setup->gameObject()->SetActive(true);
        player->LeaveBike();
        player->Respawn(PlayerSpawnPoint.Get());
    }
    // Active is already false here, so clearing the flag does not let another Leave through.
    leaving_ = false;
    Transcript::Write("boat-leave");
    co_yield nullptr;
    // The handle is read again after the wait, as the player may be gone. Passing the current view
    // applies it anew without changing it.
    if ((player = Player.Get())) player->SwitchPOV(player->IsFirstPerson);
    show(ChangeCamBtn, false);
    show(BikeSkinButton, true);
    show(BoatSkinButton, false);
}

// An index outside the list hides all the cameras.
void Boat::showView(int index) {
    for (int i = 0; i < static_cast<int>(Cams.size()); ++i)
        show(Cams[static_cast<std::size_t>(i)], i == index);
}

void Boat::ChangeCam() {
    if (Cams.empty()) return;
    // With three cameras the view goes 0, 1, 2 and back to 0.
    currentView = currentView + 1 >= static_cast<int>(Cams.size()) ? 0 : currentView + 1;
    showView(currentView);
}

// Takes off at most one full turn before clamping: 365 becomes 5, and a pitch of 80 with a limit
// of 70 becomes 70.
float Boat::ClampAngle(float a, float lo, float hi) {
    if (a < -360.f) a += 360.f;
    if (a > 360.f) a -= 360.f;
    return std::clamp(a, lo, hi);
}

float Boat::ForwardSpeed() const {
    Rigidbody* body = rb.Get();
    // The result is negative when the boat moves backwards, and the steering relies on that sign.
    return body ? Vector3::Dot(body->velocity(), transform()->forward()) : 0.f;
}

void Boat::FixedUpdate() {
    Rigidbody* body = rb.Get();
    if (!body || body->isKinematic) return;
    const float dt = Time::fixedDeltaTime();
    // Buoyancy: four springs against the water, each carrying a quarter of the weight at rest depth.
    const float n = static_cast<float>(std::max<std::size_t>(1, BuoyancyPoints.size()));
    // With four points and a depth of 0.15, k is mass x 16.35; at rest each spring gives mass x
    // 2.4525, and the four together mass x 9.81. The minimum of 1 for n avoids dividing by zero
    // when the list is empty.
    const float k = body->mass * Gravity / (n * RestDepth);
    // For all points together this damps at 0.6 of critical, so the hull settles after a small
    // bob.
    const float c = 1.2f * body->mass * std::sqrt(Gravity / RestDepth) / n;
    Vector3 lift;
    for (const Vector3& local : BuoyancyPoints) {
        // A point above the water counts as depth 0 and adds neither lift nor damping. The upper
        // bound, 0.45 by default, limits the push on a hull that is far under.
        const float depth =
            std::clamp(WaterLevel - transform()->TransformPoint(local).y, 0.f, 3.f * RestDepth);
        if (depth > 0) lift.y += k * depth - c * body->velocity().y;
    }
    body->AddForce(lift);
    // Floating comes before this check, so a dynamic body is held up even when nobody drives.
    if (!Active) return;
    BodyInput* in = m_input.Get();
    const Vector2 move = in ? in->move : Vector2{};
    // Velocity blends toward the throttle's speed along the bow.
    const Vector3 want = transform()->forward() * (move.y * MaxSpeed);
    // With a step of 0.02 and Acceleration 1, each step closes 2 percent of the gap: from rest at
    // full throttle, 0.1 of the 5 units per second. The clamp prevents overshooting at large
    // values.
    const float blend = std::clamp(dt * Acceleration, 0.f, 1.f);
    body->SetVelocity(body->velocity() + (want - body->velocity()) * blend);
    // Turning: a rate in radians per second, scaled by the forward speed; reversing inverts it.
    const float a = ForwardSpeed();
    // At default settings full steering gives about 1.57 radians per second at MaxSpeed, half that
    // at half speed and nothing at a standstill.
    const float rate = move.x * 90.f * Deg2Rad * RotateSpeed * (std::fabs(a) / MaxSpeed);
    // The turn rate eases in, closing a tenth of the gap in a step of 0.02.
    currentXSpeed += (rate - currentXSpeed) * std::clamp(dt * 5.f, 0.f, 1.f);
    body->SetAngularVelocity({0, a >= 0 ? currentXSpeed : -currentXSpeed, 0});
}

// The offer is filed under this boat, which is what Update asks for with Has.
void Boat::offerLeave() {
    if (auto* im = Instance::Find<InteractionManager>())
        im->AddInteraction(
            [h = Handle<Boat>(this)](IInteractable* o) {
                if (Boat* self = h.Get()) self->Leave(o);
            },
            this, "TURUN", true, InteractType::InteractObject);
}

void Boat::Update() {
    if (!Active) return;
    // A screen opened aboard takes every offer off the button; "TURUN" comes back once it closes.
    if (!leaving_)
        if (auto* im = Instance::Find<InteractionManager>(); im && !im->Has(this)) {
            auto* menus = Instance::Find<Velkor::UI::MenuManager>();
            if (!menus || !menus->HasMenuShowed()) offerLeave();
        }
    const float dt = Time::deltaTime();
    BodyInput* in = m_input.Get();
    const Vector2 look = in ? in->look : Vector2{};
    // The squared length is compared, so a look input shorter than 0.1 is ignored.
    if (look.x * look.x + look.y * look.y >= LookThreshold) {
        orbitYaw += look.x * dt * CameraSensitivity * 30.f;
        orbitPitch += look.y * dt * CameraSensitivity * 30.f;
    }
    orbitYaw = ClampAngle(orbitYaw, -360.f, 360.f);
    orbitPitch = ClampAngle(orbitPitch, BottomClamp, TopClamp);
    if (GameObject* target = OrbitCameraTarget.Get()) {
        Transform* t = target->transform();
        // The rotation is rebuilt in world space from the orbit angles, so the boat's own turning
        // does not drag the camera target round.
        t->SetRotation(Quaternion::Euler(orbitPitch + CameraAngleOverride, orbitYaw, 0));
        Rigidbody* body = rb.Get();
        if (body && body->velocity().Magnitude() > CameraRecenteringVelocityThreshold)
            t->SetRotation(
                Quaternion::Slerp(t->rotation(), transform()->rotation(), dt * CameraRecenteringSpeed));
    }
    if (Application::platform() != RuntimePlatform::Android && Input::GetKeyDown("c")) ChangeCam();
}

void Boat::SyncOwnedSkins() {
    OwnedSkins.clear();
    auto* data = Instance::Find<Velkor::Data::UserData>();
    if (!data) return;
    // The list follows the order of the saved keys, and a key with no skin in this scene is
    // skipped.
    for (const std::string& key : data->OwnedBoats)
        for (const BoatSkin* s : Skins)
            if (s && s->Key == key) {
                OwnedSkins.push_back(s);
                break;
            }
}

// An unknown key changes nothing.
void Boat::ChangeSkin(const std::string& key) {
    for (const BoatSkin* s : Skins)
        if (s && s->Key == key) {
            ChangeSkin(s);
            return;
        }
}

void Boat::ChangeSkin(const BoatSkin* skin) {
    wear(skin, true);
}

// The new model is built and checked before the old one is removed, so a failed change keeps the
// current look, CurrentSkin and the save.
void Boat::wear(const BoatSkin* skin, bool save) {
    Transform* parent = SkinParent.Get();
    if (!skin || !parent) return;
    GameObject* model = Rivadan::Ponds::LumboModels::Instantiate(skin->SkinObject, nullptr);
    if (!model) return;
    Transform* m = model->transform();
    if (m->childCount() < 2) {
        Log::Warning("Boat: skin '" + skin->Key + "' has no hull (second child); the boat keeps its look");
        model->SetActive(false);
        Destroy(model);
        return;
    }
    // The old models are hidden straight away so they do not show together with the new one.
    for (Transform* old : parent->children()) {
        old->gameObject()->SetActive(false);
        Destroy(old->gameObject());
    }
    m->SetParent(parent, false);
    m->SetLocalPosition({});
    m->SetLocalRotation(Quaternion::identity());
    // The hull is a unit box scaled by its transform; its collider joins the boat's body.
    m->GetChild(1)->gameObject()->AddComponent<BoxCollider>()->size = {1, 1, 1};
    CurrentSkin = skin;
    if (save) {
        if (auto* data = Instance::Find<Velkor::Data::UserData>()) {
            data->CurrentBoat = skin->Key;
            data->Save();
        }
    }
    Transcript::Write("boat-skin " + skin->Key);
}

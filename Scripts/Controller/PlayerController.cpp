/*
 * Keeps both bodies under one shared parent made in Awake, and moves its own transform to the
 * active body each frame. A view switch copies the pose from the other body, carries sprinting
 * over and points the mobile controls at the new input. Riding and Disabled decide which control
 * groups ToggleControl may show, and Riding also blocks view switches. Teleports write the pose to
 * the rig and to both bodies, because either body may be the source of the next copy.
 */
#include "Scripts/Controller/PlayerController.h"

#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Controller/BodyInputReceiver.h"
#include "Scripts/Controller/FirstPersonMotor.h"
#include "Scripts/Controller/MobileInputs.h"
#include "Scripts/Controller/ThirdPersonMotor.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuController.h"
#include "framework/ui/MenuManager.h"

using namespace engine;

namespace {
constexpr float FallOutHeight = -400.f;
constexpr float FallCheckInterval = 3.f;
} // namespace

Transform* PlayerController::Body() const {
    return IsFirstPerson ? FirstPersonBody.Get() : ThirdPersonBody.Get();
}

// Null when the body handle is empty or the body lacks the component, so callers test the result.
BodyInputReceiver* PlayerController::receiver(bool firstPerson) const {
    Transform* body = firstPerson ? FirstPersonBody.Get() : ThirdPersonBody.Get();
    return body ? body->gameObject()->GetComponent<BodyInputReceiver>() : nullptr;
}

CharacterController* PlayerController::characterController(bool firstPerson) const {
    Transform* body = firstPerson ? FirstPersonBody.Get() : ThirdPersonBody.Get();
    return body ? body->gameObject()->GetComponent<CharacterController>() : nullptr;
}

void PlayerController::Awake() {
    // Recorded before anything moves the rig: fall recovery later starts from this pose.
    DefaultPosition = transform()->position();
    DefaultRotation = transform()->rotation();
    Instance::Set(this);
    GameObject* setup = GameObject::Create("PlayerSetup");
    setup->transform()->SetPosition({});
    setup->transform()->SetRotation({});
    // With the rig and both objects under one parent, Disable and Respawn switch the whole player
    // with a single SetActive, and setColliders reaches every collider from there.
    transform()->SetParent(setup->transform());
    if (auto* fp = FirstPersonObject.Get()) fp->transform()->SetParent(setup->transform());
    if (auto* tp = ThirdPersonObject.Get()) tp->transform()->SetParent(setup->transform());
    if (auto* rain = RainFX.Get()) rain->transform()->SetParent(transform());
    // The rig's own collider is moved onto the active body every frame, so it would constantly
    // overlap that body's controller if the two could collide.
    if (auto* own = GetComponent<Collider>())
        for (bool fp : {true, false})
            if (auto* cc = characterController(fp)) Physics::IgnoreCollision(own, cc);
}

void PlayerController::Start() {
    using Velkor::Gameplay::Dialogue::DialogueManager;
    // Scenes without a dialogue panel (tests, the showcase) have none registered.
    if (Instance::Has<DialogueManager>())
        Instance::Get<DialogueManager>([this](DialogueManager* dialogue) {
            if (!dialogue) return;
            // Drops earlier listeners, so after this only the newest player answers the dialogue's
            // animation requests.
            dialogue->OnPlayerAnimation.Clear();
            dialogue->OnPlayerAnimation.Add(this,
                                            [this](const std::string& anim) { OnDialogueAnimation(anim); });
        });
    if (auto* menus = Instance::Find<Velkor::UI::MenuManager>()) {
        menus->OnMenuClosedCallback.Add(this, [this] { ToggleControl(true, false, false); });
        menus->OnMenuShowedCallback.Add(this, [this] { ToggleControl(false, false, false); });
    }
    // Copies the third-person body's pose to the first-person one, so when both exist the
    // third-person body decides where the player starts.
    SetFirstPerson();
}

void PlayerController::Update() {
    if (Application::platform() != RuntimePlatform::Android) {
        // O frees the pointer for the buttons and locks it again for looking, as long as no
        // screen needs it free.
        if (Input::GetKeyDown("o")) {
            auto* menus = Instance::Find<Velkor::UI::MenuManager>();
            // Pressing O while locked gives false, which frees the pointer. Pressing it while free
            // gives true only if no screen is up, so an open screen can't lose its pointer to this
            // key.
            const bool lock =
                Cursor::lockState() != CursorLockMode::Locked && !(menus && menus->HasMenuShowed());
            Cursor::SetLockState(lock ? CursorLockMode::Locked : CursorLockMode::None);
            Cursor::SetVisible(!lock);
        }
        // The desktop has no on-screen "Kamera" button: V switches the view while no screen is up.
        if (Input::GetKeyDown("v")) {
            auto* menus = Instance::Find<Velkor::UI::MenuManager>();
            if (!menus || !menus->HasMenuShowed()) SwitchPOV();
        }
        // A keyboard's Esc closes a shown screen (the last one the manager lists), as its own close would.
        if (Input::GetKeyDown("escape"))
            if (auto* menus = Instance::Find<Velkor::UI::MenuManager>())
                for (auto it = menus->Menus.rbegin(); it != menus->Menus.rend(); ++it)
                    if (Velkor::UI::MenuController* screen = it->Get(); screen && screen->Active()) {
                        screen->Close();
                        // One key press closes one screen, and the walk ends before any change
                        // Close makes to the list could affect the iterator.
                        break;
                    }
    }
    if (Transform* body = Body()) transform()->SetPositionAndRotation(body->position(), body->rotation());

    FreeFalCheckTime += Time::deltaTime();
    // The timer restarts after every check, whether or not the player had to be recovered.
    if (FreeFalCheckTime >= FallCheckInterval) {
        if (transform()->position().y < FallOutHeight) {
            Vector3 to = RecoveryPosition();
            // The controllers stay off until both bodies, the motors and the rig have been reset,
            // so neither acts on a half-finished move.
            setControllers(false);
            for (Transform* body : {FirstPersonBody.Get(), ThirdPersonBody.Get()})
                if (body) body->SetPositionAndRotation(to, DefaultRotation);
            for (BodyMotor* m :
                 {static_cast<BodyMotor*>(FPController.Get()), static_cast<BodyMotor*>(TPController.Get())})
                if (m) m->ResetMotion();
            transform()->SetPositionAndRotation(to, DefaultRotation);
            setControllers(true);
            Transcript::Write("player-recovered");
        }
        FreeFalCheckTime = 0;
    }
}

Vector3 PlayerController::RecoveryPosition() const {
    // The creation pose may sit at or below the floor; stand on what is under it instead.
    RaycastHit hit;
    // Leaves the Player layer out, so a collider of the player on that layer isn't taken for the
    // ground.
    int32_t mask = Physics::DefaultRaycastLayers & ~int32_t(LayerMask::GetMask({"Player"}));
    // The ray covers 50 units above to 50 below the creation point: for a creation height of 2 it
    // runs from 52 down to -48.
    Vector3 from = DefaultPosition + Vector3{0, 50, 0};
    if (Physics::Raycast(from, Vector3::down(), hit, 100.f, mask, QueryTriggerInteraction::Ignore)) {
        // Finds the height at which the capsule's bottom sits skinWidth above the hit. With the
        // ground at 10, height 2, center.y 0 and skinWidth 0.08, that is 10 + 1 - 0 + 0.08 =
        // 11.08.
        float standing = hit.point.y;
        if (auto* cc = characterController(true))
            standing += cc->height * 0.5f - cc->center.y + cc->skinWidth;
        // The pose is only ever raised. A creation point above the standing height is returned
        // unchanged, as it is when the ray hits nothing.
        if (DefaultPosition.y < standing) return {DefaultPosition.x, standing, DefaultPosition.z};
    }
    return DefaultPosition;
}

void PlayerController::setControllers(bool enabled) {
    for (bool fp : {true, false})
        if (auto* cc = characterController(fp)) cc->SetEnabled(enabled);
}

// The true argument takes in inactive objects. It is needed because one body is hidden while the
// other is shown, and both are hidden when LeaveBike turns the colliders back on.
void PlayerController::setColliders(bool enabled) {
    Transform* setup = transform()->parent();
    if (!setup) return;
    for (Collider* c : setup->gameObject()->GetComponentsInChildren<Collider>(true))
        c->SetEnabled(enabled);
}

// Callers pass 0 to 3; a panel with fewer children simply goes without the missing groups.
void PlayerController::setChild(int index, bool active) {
    GameObject* menu = ControlMenu.Get();
    if (!menu || index >= menu->transform()->childCount()) return;
    menu->transform()->GetChild(index)->gameObject()->SetActive(active);
}

// Searches inactive children too, since LeaveBike asks while the third-person object is still
// switched off.
Animator* PlayerController::thirdPersonAnimator() const {
    Transform* body = ThirdPersonBody.Get();
    return body ? body->gameObject()->GetComponentInChildren<Animator>(true) : nullptr;
}

void PlayerController::setThirdPersonSpeed(float speed) {
    Animator* animator = thirdPersonAnimator();
    if (animator && animator->HasParameter("Speed")) animator->SetFloat("Speed", speed);
}

void PlayerController::SetFirstPerson() {
    // While riding, both bodies stay hidden and the mobile controls belong to the vehicle.
    // LeaveBike therefore clears Riding before it calls this.
    if (Riding) return;
    BodyInput* tpIn = ThirdPersonInput.Get();
    // Read from the input being left and written to the new one below, so a sprint survives the
    // change of view.
    bool sprint = tpIn && tpIn->sprint;
    if (auto* cc = characterController(false)) cc->SetEnabled(false);
    if (auto* cc = characterController(true)) cc->SetEnabled(true);
    if (auto* r = receiver(false)) r->SetEnabled(false);
    if (auto* r = receiver(true)) r->SetEnabled(true);
    Transform* fp = FirstPersonBody.Get();
    Transform* tp = ThirdPersonBody.Get();
    // The pose comes from the third-person body whichever view was active before, so code that
    // moves the player has to move both bodies, as Snap does.
    if (fp && tp) fp->SetPositionAndRotation(tp->position(), tp->rotation());
    if (auto* m = FPController.Get()) m->ResetMotion();
    IsFirstPerson = true;
    if (auto* o = FirstPersonObject.Get()) o->SetActive(true);
    if (auto* o = ThirdPersonObject.Get()) o->SetActive(false);
    BodyInput* fpIn = FirstPersonInput.Get();
    if (auto* mobile = mobileInputs.Get()) mobile->Target = fpIn;
    if (fpIn) fpIn->sprint = sprint;
    // No routine runs on an inactive object. A switch made while the player is hidden skips the
    // one-frame input pause and relies on the receivers set above.
    if (gameObject()->activeInHierarchy()) ToggleInput(true);
}

// Mirrors SetFirstPerson with the roles of the bodies exchanged, so a change to the order of steps
// in one usually belongs in the other.
void PlayerController::SetThirdPerson() {
    if (Riding) return;
    BodyInput* fpIn = FirstPersonInput.Get();
    bool sprint = fpIn && fpIn->sprint;
    if (auto* cc = characterController(true)) cc->SetEnabled(false);
    if (auto* cc = characterController(false)) cc->SetEnabled(true);
    if (auto* r = receiver(true)) r->SetEnabled(false);
    if (auto* r = receiver(false)) r->SetEnabled(true);
    Transform* fp = FirstPersonBody.Get();
    Transform* tp = ThirdPersonBody.Get();
    if (fp && tp) tp->SetPositionAndRotation(fp->position(), fp->rotation());
    if (auto* m = TPController.Get()) {
        m->ResetMotion();
        // The orbit gets the first-person rotation as well, so that the view keeps its heading
        // instead of returning to the orbit of its last use.
        if (fp) m->SetOrbit(fp->rotation());
    }
    IsFirstPerson = false;
    if (auto* o = ThirdPersonObject.Get()) o->SetActive(true);
    if (auto* o = FirstPersonObject.Get()) o->SetActive(false);
    BodyInput* tpIn = ThirdPersonInput.Get();
    if (auto* mobile = mobileInputs.Get()) mobile->Target = tpIn;
    if (tpIn) tpIn->sprint = sprint;
    if (gameObject()->activeInHierarchy()) ToggleInput(true);
}

void PlayerController::SwitchPOV() {
    SwitchPOV(!IsFirstPerson);
}

void PlayerController::SwitchPOV(bool firstPerson) {
    if (firstPerson)
        SetFirstPerson();
    else
        SetThirdPerson();
}

void PlayerController::ToggleInput(bool input) {
    StartCoroutine(IToggleInput(input));
}

// Turns both receivers off, waits one frame, then enables at most the active view's. IsFirstPerson
// is read after the wait, so a view switch made during that frame is respected. With input false
// both stay off.
Routine PlayerController::IToggleInput(bool input) {
    for (bool fp : {true, false})
        if (auto* r = receiver(fp)) r->SetEnabled(false);
    co_yield nullptr;
    if (auto* r = receiver(true)) r->SetEnabled(input && IsFirstPerson);
    if (auto* r = receiver(false)) r->SetEnabled(input && !IsFirstPerson);
}

// Sets every group on each call, so the result depends only on the arguments, Riding and Disabled.
// On foot, control with MovementOnly shows child 0 but hides 2 and 3; while riding, control shows
// child 1 alone. HideAllMenu hides the whole panel, yet the children are still set and are right
// when it reappears.
void PlayerController::ToggleControl(bool control, bool HideAllMenu, bool MovementOnly) {
    if (GameObject* menu = ControlMenu.Get()) menu->SetActive(!HideAllMenu);
    setChild(0, control && !Riding && !Disabled);
    // Riding: the vehicle controls stay reachable; only a shown screen takes them down.
    setChild(1, Riding && control);
    bool others = control && !MovementOnly && !Riding && !Disabled;
    setChild(2, others);
    setChild(3, others);
    // Both motors are told, so the hidden one already has the right state when the view changes.
    if (auto* m = FPController.Get()) m->CanMove = control;
    if (auto* m = TPController.Get()) m->CanMove = control;
    // Without this the animator would keep its last Speed value, and the figure could go on
    // walking on the spot.
    if (!control && !IsFirstPerson) setThirdPersonSpeed(0);
}

// Hands the mobile controls to inpt and hides both bodies. IsFirstPerson is left alone, because
// LeaveBike uses it to bring back the view the player had.
void PlayerController::RideVehicle(BodyInput* inpt) {
    setColliders(false);
    Riding = true;
    for (BodyInput* in : {FirstPersonInput.Get(), ThirdPersonInput.Get()})
        if (in) in->SetEnabled(false);
    for (bool fp : {true, false})
        if (auto* r = receiver(fp)) r->SetEnabled(false);
    if (auto* o = FirstPersonObject.Get()) o->SetActive(false);
    if (auto* o = ThirdPersonObject.Get()) o->SetActive(false);
    setControllers(false);
    // An earlier ToggleControl may have hidden the whole panel, and the vehicle group inside it
    // would then stay invisible.
    if (GameObject* menu = ControlMenu.Get()) menu->SetActive(true);
    setChild(0, false);
    setChild(1, true);
    setChild(2, false);
    setChild(3, false);
    if (auto* mobile = mobileInputs.Get()) mobile->Target = inpt;
}

void PlayerController::LeaveBike() {
    setColliders(true);
    // Must come before the view calls below, which return at once while Riding is set and would
    // leave both bodies hidden.
    Riding = false;
    for (BodyInput* in : {FirstPersonInput.Get(), ThirdPersonInput.Get()})
        if (in) in->SetEnabled(true);
    if (!IsFirstPerson) {
        Animator* animator = thirdPersonAnimator();
        // Index 2 exists only from three layers up, hence the count test before the state lookup.
        if (animator && animator->layerCount() > 2 && animator->HasState(2, "Idle"))
            animator->Play("Idle", 2);
    }
    setChild(0, true);
    setChild(1, false);
    setChild(2, true);
    setChild(3, true);
    if (auto* mobile = mobileInputs.Get())
        mobile->Target = IsFirstPerson ? FirstPersonInput.Get() : ThirdPersonInput.Get();
    // Called for the view that is already current, to show its object again and to restore its
    // controller and receiver after the ride.
    if (IsFirstPerson)
        SetFirstPerson();
    else
        SetThirdPerson();
    ToggleInput(true);
    setControllers(true);
}

// Plays a gesture on the third-person figure only; in first person the request is dropped. A
// controller without layer 1 is treated like one that lacks the state.
void PlayerController::OnDialogueAnimation(const std::string& anim) {
    if (IsFirstPerson) return;
    Animator* animator = thirdPersonAnimator();
    if (!animator) return;
    constexpr int Layer = 1;
    const std::string state = anim.empty() ? "Idle" : anim;
    const auto& controller = animator->runtimeAnimatorController();
    const AnimatorState* target =
        controller && animator->layerCount() > Layer ? controller->layers[Layer].FindState(state) : nullptr;
    if (!target) {
        // The insert succeeds only the first time a name is seen, which limits the log to one
        // warning for each name.
        if (missingDialogueStates_.insert(state).second)
            Log::Warning("PlayerController: no dialogue animation '" + state + "' on layer 1");
        return;
    }
    // The random start keeps repeats of a gesture from looking alike: 0.5 s into a state 2 s long
    // is passed as 0.25.
    const float fade = anim == "Idle" ? 0.6f : 0.3f;
    // The offset is in seconds; the animator takes a fraction of the state's length.
    animator->CrossFade(state, fade, Layer, Random::Range(0.f, 1.f) / target->length());
}

void PlayerController::Snap(Vector3 position, Quaternion rotation) {
    // Clears the last move value first, so that a stick held before the teleport doesn't walk the
    // player off the new spot.
    for (BodyInput* in : {FirstPersonInput.Get(), ThirdPersonInput.Get()})
        if (in) in->MoveInput({});
    // The rig is written too, so code reading its position later in this frame gets the new place
    // without waiting for Update.
    for (Transform* t : {ThirdPersonBody.Get(), FirstPersonBody.Get(), transform()})
        if (t) t->SetPositionAndRotation(position, rotation);
    for (BodyMotor* m :
         {static_cast<BodyMotor*>(FPController.Get()), static_cast<BodyMotor*>(TPController.Get())})
        if (m) m->ResetMotion();
    if (auto* m = TPController.Get()) m->SetOrbit(rotation);
}

void PlayerController::SnapTo(const Transform* point) {
    if (point) Snap(point->position(), point->rotation());
}

void PlayerController::Respawn(Vector3 position, Quaternion rotation) {
    // Cleared before ToggleControl, which keeps the on-foot groups hidden while it is set. Riding
    // isn't touched here.
    Disabled = false;
    if (GameObject* menu = ControlMenu.Get()) menu->SetActive(true);
    if (Transform* setup = transform()->parent()) setup->gameObject()->SetActive(true);
    Snap(position, rotation);
    ToggleControl(true, false, false);
}

void PlayerController::Respawn(const Transform* SpawnPoint) {
    if (SpawnPoint) Respawn(SpawnPoint->position(), SpawnPoint->rotation());
}

// The flag outlasts this call: if a screen closes afterwards, its callback asks for control again,
// and Disabled keeps the on-foot groups down until Respawn. The rig is a child of the object
// switched off here, so its Update, with the keys and the fall check, stops as well.
void PlayerController::Disable() {
    Disabled = true;
    ToggleControl(false, false, false);
    if (Transform* setup = transform()->parent()) setup->gameObject()->SetActive(false);
}

void PlayerController::RotateTo(Vector3 position, float pitch) {
    Vector3 to = position - transform()->position();
    // Dropping the height difference keeps the turn level, so a target above or below doesn't tilt
    // the body.
    to.y = 0;
    // A target straight above, below or at the player leaves no direction to look in; the present
    // rotation is kept then.
    Quaternion look = to.SqrMagnitude() > 1e-8f ? Quaternion::LookRotation(to) : transform()->rotation();
    Quaternion from = transform()->rotation();
    // The short way round, as a blend of rotations does.
    if (Quaternion::Dot(from, look) < 0) look = {-look.x, -look.y, -look.z, -look.w};
    Transform* camTarget = TPController ? TPController->CameraTarget.Get() : nullptr;
    // Taken once and written back on every step, so turning the bodies doesn't swing the camera
    // target with them.
    Quaternion camRot = camTarget ? camTarget->rotation() : Quaternion{};
    if (auto* fp = FPController.Get()) fp->NormalizeRotation(pitch);
    // Handles rather than raw pointers, because the player or the camera target may be gone before
    // the tween ends.
    Handle<PlayerController> self(this);
    Handle<Transform> camHandle(camTarget);
    TweenManager::Current()
        .FromTo(
            [self, from, look, camHandle, camRot](float t) {
                PlayerController* p = self.Get();
                if (!p) return;
                Quaternion q{from.x + (look.x - from.x) * t, from.y + (look.y - from.y) * t,
                             from.z + (look.z - from.z) * t, from.w + (look.w - from.w) * t};
                // A straight blend is shorter than unit length: halfway through a 90 degree turn
                // it is about 0.92.
                q = q.Normalized();
                p->transform()->SetRotation(q);
                // Update copies the active body's rotation to the rig, so turning the rig alone
                // would be undone in the next frame.
                for (Transform* body : {p->FirstPersonBody.Get(), p->ThirdPersonBody.Get()})
                    if (body) body->SetRotation(q);
                if (auto* cam = camHandle.Get()) cam->SetRotation(camRot);
            },
            0.f, 1.f, 1.f)
        .SetTarget(transform());
}

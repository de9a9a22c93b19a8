/*
 * Runs a fishing trip as a state machine: Idle, Throwing, Waiting, Pulling and back to Idle.
 * ThrowFishing starts the cast; Throw releases the float and starts ICatchFish, which waits for
 * the bite, opens the menu's pull game and moves the hooked fish until stopped. The game's answer
 * arrives in OnPullResult, which ends in escape or in IPullFish, while PullFishing reels in before
 * a bite. Update places the float and draws the line from the state these steps set. StartFishing
 * must come before a cast, and EndFishing clears up from any state.
 */
#include "Scripts/Controller/FishingController.h"

#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/FishingMenu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/GameNotif.h"
#include "framework/ui/GameNotifInfo.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using Velkor::Gameplay::Missions::MissionManager;
using Velkor::UI::GameNotif;
using Velkor::UI::NotifType;

namespace {
constexpr float Pi = 3.14159265358979f;
}

// A hump that is 0 at both ends and 1 in the middle (x from 0 to 1); updateLine uses it for the
// sag of the line.
float FishingController::Lengkungan(float x) {
    return std::sin(Pi * x);
}

// Half a cosine wave from 0 to 1, slow at both ends: 0.25 gives about 0.15, 0.5 gives 0.5.
float FishingController::easeInOutCirc(float x) {
    return (1.f - std::cos(Pi * x)) / 2.f;
}

void FishingController::Awake() {
    if (Transform* f = FishingFloat.Get()) {
        FloaterRB = f->gameObject()->GetComponent<Rigidbody>();
        // Noted while the float still hangs in its place, because Throw detaches it and EndFishing
        // needs the parent to put it back.
        DefaultFishingFloatParent = f->parent();
    }
}

void FishingController::Start() {
    lookUp();
}

// Fills only the references that are still empty, so it can run again at each StartFishing and
// pick up a menu or mission manager that did not exist at Start.
void FishingController::lookUp() {
    if (!Menu) Menu = Instance::Find<FishingMenu>();
    if (!Mission) Mission = Instance::Find<MissionManager>();
    if (Transform* f = FishingFloat.Get()) {
        if (!FloaterRB) FloaterRB = f->gameObject()->GetComponent<Rigidbody>();
        if (!DefaultFishingFloatParent) DefaultFishingFloatParent = f->parent();
    }
}

int FishingController::SplashCount() const {
    int n = 0;
    for (const auto& h : splashes_)
        if (h) ++n;
    return n;
}

void FishingController::setFloatVisible(bool on) {
    if (Transform* f = FishingFloat.Get()) f->gameObject()->SetActive(on);
}

void FishingController::setFloatKinematic(bool on) {
    if (Rigidbody* rb = FloaterRB.Get()) {
        // Motion is cleared before the body turns kinematic, so the next cast does not start with
        // the speed or spin of the last one.
        if (on) {
            rb->SetVelocity({});
            rb->SetAngularVelocity({});
        }
        rb->isKinematic = on;
    }
}

void FishingController::resetFloatRotation() {
    if (Transform* f = FishingFloat.Get()) f->SetRotation(Quaternion::identity());
}

void FishingController::destroyExtraFloatChildren() {
    Transform* f = FishingFloat.Get();
    if (!f) return;
    // Child 0 stays. Later children, such as the fish copy ICatchFish hangs on the float, are
    // hidden at once and destroyed. The index only counts up, so the pass relies on the child list
    // not shrinking meanwhile.
    for (int i = 1; i < f->childCount(); ++i) {
        GameObject* g = f->GetChild(i)->gameObject();
        g->SetActive(false);
        Destroy(g);
    }
}

void FishingController::stopWake() {
    if (Transform* t = CatchTrailFX.Get())
        if (auto* ps = t->gameObject()->GetComponent<ParticleSystem>()) ps->Stop(true);
}

void FishingController::playWakeAt(Vector3 at) {
    Transform* t = CatchTrailFX.Get();
    if (!t) return;
    // Height is pinned to the surface because a hooked fish swims below it. This runs every frame
    // with a fish on, hence the check that avoids restarting a playing effect.
    t->SetPosition({at.x, WATER_SURFACE_LEVEL, at.z});
    if (auto* ps = t->gameObject()->GetComponent<ParticleSystem>(); ps && !ps->isPlaying()) ps->Play();
}

void FishingController::splash(Vector3 at) {
    if (!FloaterLandFX) return;
    // Handles of splashes that are already gone are dropped first, so the list does not grow with
    // each cast; the rest are kept for EndFishing to remove.
    std::erase_if(splashes_, [](const Handle<GameObject>& h) { return !h; });
    if (GameObject* g = Instantiate(FloaterLandFX, at, Quaternion::identity(), nullptr))
        splashes_.emplace_back(g);
}

void FishingController::stopBite() {
    // ICatchFish never finishes by itself once a fish is on, so each way out of a bite has to come
    // through here. Emptying the handle makes a second call harmless.
    if (CatchFishRoutine) StopCoroutine(CatchFishRoutine);
    CatchFishRoutine = {};
}

void FishingController::stopReel() {
    if (FishPullRoutine) StopCoroutine(FishPullRoutine);
    FishPullRoutine = {};
}

void FishingController::backToIdlePose() {
    Animator* a = Anim.Get();
    if (a && a->gameObject()->activeInHierarchy() && a->HasState(0, "Mancing_Idle"))
        a->Play("Mancing_Idle", 0);
}

void FishingController::StartFishing() {
    // A new number makes a pull result still on its way from an earlier trip fail the check in
    // OnPullResult.
    ++trip_;
    setFloatVisible(false);
    lookUp();
    resetFloatRotation();
    stopReel();
    destroyExtraFloatChildren();
    if (FishingMenu* m = Menu.Get()) {
        m->ToggleThrowMenu(true);
        m->ToggleHidedMenu(true);
    }
    State = FishingState::Idle;
    FishCatched = false;
    setFloatKinematic(true);
    FloaterLanded = false;
    throwDeadline_ = -1;
    backToIdlePose();
    Active = true;
    Transcript::Write("fishing-trip start");
}

void FishingController::ThrowFishing() {
    if (!Active || State != FishingState::Idle) return;
    if (GameObject* rod = FishingRod.Get()) rod->SetActive(true);
    setFloatVisible(true);
    destroyExtraFloatChildren();
    stopReel();
    resetFloatRotation();
    stopWake();
    FishCatched = false;
    FloaterLanded = false;
    State = FishingState::Throwing;
    if (Animator* a = Anim.Get()) {
        // A trigger stays set until a transition uses it, so one left over from the last pull
        // could break into this cast.
        a->ResetTrigger("Fishing_Pull_Start");
        a->ResetTrigger("Fishing_Pull_End");
        a->SetTrigger("FishingThrow");
    }
    setFloatKinematic(true);
    stopBite();
    if (FishingMenu* m = Menu.Get()) m->ToggleThrowMenu(false);
    throwDeadline_ = Time::time() + ReleaseFallback;
    Transcript::Write("fishing-cast");
}

void FishingController::Throw() {
    // The release can come from the animation or from the deadline in Update. The first one moves
    // the state on to Waiting, so a later one stops here.
    if (!Active || State != FishingState::Throwing) return;
    throwDeadline_ = -1;
    setFloatVisible(true);
    if (MissionManager* m = Mission.Get()) m->RegisterEvent("Fishing_Start");
    FloaterLanded = false;
    stopWake();
    State = FishingState::Waiting;
    if (Transform* f = FishingFloat.Get()) {
        // Detached with its world position kept, so the float flies and drifts on its own instead
        // of following the body.
        f->SetParent(nullptr, true);
        // Must come before the velocity is set below, since a kinematic body does not move by its
        // velocity.
        setFloatKinematic(false);
        Vector3 tip = FishingRodTip ? FishingRodTip->position() : f->position();
        f->SetPositionAndRotation(tip, Quaternion::identity());
        // More to the left than ahead, and upward. On an upright body the sum has length 2.06, so
        // a ThrowForce of 20 gives about 9.7 forward, 14.6 left and 9.7 up.
        Vector3 dir = (transform()->forward() - transform()->right() * 1.5f + Vector3::up()).Normalized();
        if (Rigidbody* rb = FloaterRB.Get()) rb->SetVelocity(dir * ThrowForce);
    }
    stopBite();
    CatchFishRoutine = StartCoroutine(ICatchFish());
    if (FishingMenu* m = Menu.Get()) {
        m->StartFishing();
        m->ToggleHidedMenu(false);
    }
    Transcript::Write("fishing-throw");
}

Routine FishingController::ICatchFish() {
    FishCatched = false;
    const float wait = Random::Range(5.f, 25.f);
    co_yield WaitForSeconds{wait};
    // Looked up only after the wait, during which the float may have gone or the trip ended.
    Transform* f = FishingFloat.Get();
    if (!f || !Active) co_return;
    destroyExtraFloatChildren();
    if (FishVisual) Instantiate(FishVisual, f->position(), f->rotation(), f);
    // Copied into the callback, so the answer carries the trip it was asked in, not the one
    // running when it arrives.
    const int trip = trip_;
    if (FishingMenu* m = Menu.Get())
        m->StartPullGame([h = Handle<FishingController>(this), trip](int taps) {
            if (FishingController* self = h.Get()) self->OnPullResult(taps, trip);
        });
    State = FishingState::Pulling;
    if (Animator* a = Anim.Get()) a->SetTrigger("Fishing_Pull_Start");
    splash(f->position());
    playWakeAt(f->position());
    FishCatched = true;
    Transcript::Write("fishing-bite");

    // The hooked fish wanders around the bite point until the routine is stopped.
    const Vector3 start = f->position();
    Vector3 last = start;
    const float speed = 5.f, amplitude = 2.f, frequency = 1.f;
    while (true) {
        float t = 0;
        Vector2 disc = Random::insideUnitCircle();
        // Targets are measured from the bite point, not from the last target, so the fish does not
        // drift away over a long pull. With a surface at 4.6 their height lies between 3.8 and
        // 4.3.
        Vector3 target{start.x + 3.f * disc.x,
                       Random::Range(WATER_SURFACE_LEVEL - 0.8f, WATER_SURFACE_LEVEL - 0.3f),
                       start.z + 3.f * disc.y};
        // The floor keeps the division below finite. Progress per second is speed / distance, so a
        // target 2.5 units from the bite point takes half a second.
        const float distance = std::max(0.01f, Vector3::Distance(start, target));
        Vector3 across = Vector3::Cross(target - last, Vector3::up());
        // The sideways direction of the leg. It has no length when the leg is vertical or empty,
        // and the fish then swims without a swing.
        Vector3 swing = across.Magnitude() <= 0.00001f ? Vector3{} : across.Normalized();
        while (t < 1) {
            f = FishingFloat.Get();
            if (!f) co_return;
            const float dt = Time::deltaTime();
            t += dt * speed / distance;
            const float e = std::clamp(easeInOutCirc(t), 0.f, 1.f);
            const float s = std::sin(Pi * t * distance * frequency);
            Vector3 goal = last + (target - last) * e + swing * (s * amplitude);
            // Covers only part of the gap each frame, about 4% at 60 frames a second, so the float
            // trails its goal and the turn from one leg to the next looks smooth.
            f->SetPosition(Vector3::Lerp(f->position(), goal, std::clamp(dt * 2.5f, 0.f, 1.f)));
            Vector3 heading = target - last;
            if (heading.Magnitude() > 0.00001f)
                f->SetRotation(Quaternion::Slerp(f->rotation(), Quaternion::LookRotation(heading), dt * 5.f));
            co_yield nullptr;
        }
        last = target;
        co_yield nullptr;
    }
}

// The thresholds are exclusive upper bounds tested in rising order, so they must rise too: with 5,
// 8 and 10, four taps give 1, five give 2 and eight give 3. A rare threshold below the common one
// would leave list 2 out of reach.
int FishingController::ListFor(int tapCount) const {
    if (tapCount < 1) return 0;
    if (tapCount < CommonFishTapCount) return 1;
    if (tapCount < RareFishTapCount) return 2;
    if (tapCount < LegendFishTapCount) return 3;
    return 4;
}

const std::vector<const InventoryItem*>* FishingController::List(int index) const {
    switch (index) {
    case 1:
        return &TrashItems;
    case 2:
        return &FishItems;
    case 3:
        return &RareFishItems;
    case 4:
        return &LegendFishItems;
    default:
        return nullptr;
    }
}

const char* FishingController::ListName(int index) {
    static const char* const names[] = {"none", "trash", "common", "rare", "legend"};
    return index >= 0 && index <= 4 ? names[index] : "none";
}

int FishingController::PickIndex(int size) {
    if (size <= 0) return -1;
    // The draw runs from 0 to size, and the extra value folds onto the last index. For 4 items
    // there are five equal outcomes: index 3 has two of them, the others one each.
    return std::min(Random::Range(0, size + 1), size - 1);
}

// No reeling in here: the float is hidden and the state is Idle at once, so the next cast can
// follow directly.
void FishingController::escape() {
    destroyExtraFloatChildren();
    stopWake();
    FishCatched = false;
    FloaterLanded = false;
    if (Animator* a = Anim.Get()) a->SetTrigger("Fishing_Pull_End");
    GameNotif::Push("Waduh, Ikannya Lepas!! Coba Lagi Yuk!")->Type(NotifType::Error).Icon(FishingIcon);
    setFloatVisible(false);
    State = FishingState::Idle;
    setFloatKinematic(true);
    stopBite();
    backToIdlePose();
    if (FishingMenu* m = Menu.Get()) {
        m->ToggleHidedMenu(true);
        m->ToggleThrowMenu(true);
    }
    Transcript::Write("fishing-escape");
}

void FishingController::OnPullResult(int tapCount, int trip) {
    if (!Active || trip != trip_ || State != FishingState::Pulling) {
        Transcript::Write("fishing-result ignored");
        return;
    }
    int list = ListFor(tapCount);
    if (list == 0) {
        escape();
        return;
    }
    // An empty list gives way to the next lower one that has items.
    int chosen = list;
    // The test for 0 comes first because List(0) is null and must not be dereferenced.
    while (chosen > 0 && List(chosen)->empty())
        --chosen;
    if (chosen != list)
        Log::Warning(
            std::string("FishingController: the ") + ListName(list) + " list is empty; " +
            (chosen > 0 ? std::string("drawing from ") + ListName(chosen) : std::string("the fish escapes")));
    if (chosen == 0) {
        escape();
        return;
    }
    const auto& items = *List(chosen);
    const InventoryItem* item = items[static_cast<std::size_t>(PickIndex(static_cast<int>(items.size())))];
    stopWake();
    FloaterLanded = false;
    if (Animator* a = Anim.Get()) a->SetTrigger("Fishing_Pull_End");
    setFloatVisible(false);
    // Announced only once the storage holds it.
    if (item && Inventory::Add(item, 1)) {
        Transcript::Write(std::string("fishing-catch ") + ListName(chosen) + " " + item->Key);
        GameNotif::Push("Kamu Mendapat " + item->Name + ". Mantap!!")
            ->Type(NotifType::Normal)
            .Icon(item->Icon);
        if (MissionManager* m = Mission.Get()) m->RegisterEvent("Fishing_" + item->Key);
    } else {
        const std::string name = item ? item->Name : std::string("Ikan");
        Transcript::Write("fishing-full " + (item ? item->Key : std::string("none")));
        GameNotif::Push("Penyimpananmu Penuh! " + name + " Dilepas Lagi.")
            ->Type(NotifType::Error)
            .Icon(FishingIcon);
    }
    setFloatKinematic(true);
    // The bite routine has to stop before the reel starts, as both write the float's position
    // every frame.
    stopBite();
    PullFish();
}

void FishingController::PullFish() {
    stopReel();
    FishPullRoutine = StartCoroutine(IPullFish());
}

Routine FishingController::IPullFish() {
    // Counts down from 1 to 0 at 4 per second, so the reel takes a quarter of a second; the weight
    // e of the starting point shrinks with it.
    float t = 1;
    Transform* f = FishingFloat.Get();
    Vector3 from = f ? f->position() : Vector3{};
    if (f && FishingRodTip) f->LookAt(FishingRodTip->position());
    while (t > 0) {
        f = FishingFloat.Get();
        // Read again each frame, so the float still ends at the tip when the rod moves during the
        // reel.
        Transform* tip = FishingRodTip.Get();
        if (f && tip) {
            const float e = std::clamp(easeInOutCirc(t), 0.f, 1.f);
            f->SetPosition(tip->position() + (from - tip->position()) * e);
        }
        t -= Time::deltaTime() * 4.f;
        co_yield nullptr;
    }
    FishCatched = false;
    if (FishingMenu* m = Menu.Get()) {
        m->ToggleThrowMenu(true);
        m->ToggleHidedMenu(true);
    }
    // Idle is set only now; until then the state is still Pulling and ThrowFishing refuses a new
    // cast.
    State = FishingState::Idle;
    backToIdlePose();
    destroyExtraFloatChildren();
}

void FishingController::PullFishing() {
    if (!Active || State != FishingState::Waiting) return;
    resetFloatRotation();
    stopWake();
    FishCatched = false;
    FloaterLanded = false;
    State = FishingState::Idle;
    setFloatKinematic(true);
    // Cancels the bite still to come. ICatchFish checks only the float and Active after its wait,
    // so it would otherwise open the pull game with the line already in.
    stopBite();
    setFloatVisible(false);
    if (FishingMenu* m = Menu.Get()) m->EndFishing();
    destroyExtraFloatChildren();
    backToIdlePose();
    if (FishingMenu* m = Menu.Get()) m->ToggleThrowMenu(true);
    Transcript::Write("fishing-reel-empty");
}

// Has no check for a running trip, so it can also be used to reset everything when none is active;
// only the transcript line depends on that.
void FishingController::EndFishing() {
    stopReel();
    stopBite();
    resetFloatRotation();
    if (FishingMenu* m = Menu.Get()) {
        m->CancelPullGame();
        m->ToggleThrowMenu(false);
        m->ToggleHidedMenu(true);
        m->EndFishing();
    }
    State = FishingState::Idle;
    setFloatKinematic(true);
    FishCatched = false;
    FloaterLanded = false;
    throwDeadline_ = -1;
    stopWake();
    for (auto& h : splashes_)
        if (GameObject* g = h.Get()) {
            // Hidden as well as destroyed, so that no splash is seen once the trip is over.
            g->SetActive(false);
            Destroy(g);
        }
    splashes_.clear();
    destroyExtraFloatChildren();
    if (GameObject* rod = FishingRod.Get()) rod->SetActive(false);
    if (Transform* f = FishingFloat.Get()) {
        f->SetParent(DefaultFishingFloatParent.Get(), false);
        f->SetLocalPosition({});
    }
    if (Animator* a = Anim.Get()) {
        for (const char* t : {"FishingThrow", "Fishing_Pull_Start", "Fishing_Pull_End"})
            a->ResetTrigger(t);
        if (a->gameObject()->activeInHierarchy()) a->Play("Default", 0);
    }
    const bool wasActive = Active;
    Active = false;
    ++trip_;
    if (wasActive) Transcript::Write("fishing-trip end");
}

void FishingController::Update() {
    if (!Active) return;
    // Runs before updateFloat, so a float released here is no longer pinned to the tip in the same
    // frame.
    if (State == FishingState::Throwing && throwDeadline_ >= 0 && Time::time() >= throwDeadline_) Throw();
    updateFloat();
    updateLine();
}

void FishingController::updateFloat() {
    Transform* f = FishingFloat.Get();
    if (!f) return;
    if (State == FishingState::Idle || State == FishingState::Throwing) {
        if (FishingRodTip) f->SetPosition(FishingRodTip->position());
        return;
    }
    Rigidbody* rb = FloaterRB.Get();
    // Gravity acts on the free float, so its speed is cleared each frame at or below the surface
    // to stop it sinking.
    if (f->position().y <= WATER_SURFACE_LEVEL && rb && !rb->isKinematic) rb->SetVelocity({});
    // Leaves before the clamp below, which would lift a hooked fish from its swimming depth to the
    // surface.
    if (FishCatched) {
        playWakeAt(f->position());
        return;
    }
    // The flag limits the splash to the first touch of each cast. A float that arrives at 4.3
    // splashes there and is then raised to 4.6.
    if (!FloaterLanded && f->position().y <= WATER_SURFACE_LEVEL) {
        splash(f->position());
        FloaterLanded = true;
    }
    Vector3 p = f->position();
    const float y = std::clamp(p.y, WATER_SURFACE_LEVEL, 100.f);
    if (y != p.y) f->SetPosition({p.x, y, p.z});
}

void FishingController::updateLine() {
    LineRenderer* line = FishingRope.Get();
    Transform* f = FishingFloat.Get();
    Transform* tip = FishingRodTip.Get();
    Transform* root = FishingRodRoot.Get();
    if (!line || !f || !tip || !root) return;
    std::vector<Vector3> points;
    if (GameObject* rod = FishingRod.Get(); rod && !rod->activeSelf()) {
        line->SetPositions({}); // no line without the rod
        return;
    }
    if (State == FishingState::Idle || State == FishingState::Throwing) {
        points = {root->position(), tip->position(), f->position()};
    } else {
        // The rod's root plus ten samples from tip to float.
        points.reserve(11);
        points.push_back(root->position());
        const Vector3 a = tip->position(), b = f->position();
        for (int k = 0; k <= 9; ++k) {
            const float fr = static_cast<float>(k) / 9.f;
            Vector3 p = a + (b - a) * fr;
            // Slack without a fish, straight with one. The sag is 0 at the tip and the float,
            // about 0.43 at k = 3 and deepest, about 0.49, at k = 4 and 5.
            if (!FishCatched) p.y -= Lengkungan(fr) * 0.5f;
            points.push_back(p);
        }
    }
    line->SetPositions(std::move(points));
}

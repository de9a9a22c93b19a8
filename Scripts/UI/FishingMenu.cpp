/*
 * Runs the rod fishing screen and its timed tapping game. StartFishing() shows the waiting view,
 * StartPullGame() swaps it for the game view, and from then on Update() moves the arrow, collects
 * taps and hands at most one per frame to judge(). A miss, the last step or the time limit leads
 * to endGame(), which waits one second before it leaves fishing mode and reports CompletedStep.
 * token_ ties that delayed finish to its own game, so both a new start and a cancel make an older
 * finish void.
 */
#include "Scripts/UI/FishingMenu.h"
#include "Scripts/UI/SlotAccess.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace engine;
using Velkor::UI::MenuManager;

using Rivadan::UI::Slots::show;

namespace {
void restartTweens(Transform* t) {
    if (t) TweenAnimation::RestartAll(t);
}
std::string fmt(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", static_cast<double>(v));
    return b;
}
} // namespace

void FishingMenu::Awake() {
    Instance::Set(this);
    if (MaxStepCount <= 0) {
        Log::Error("FishingMenu: MaxStepCount " + std::to_string(MaxStepCount) + " refused; using 10");
        MaxStepCount = 10;
    }
    // Written as a negated test so that NaN is refused too; PullDuration later divides the
    // remaining time for the timer's fill.
    if (!(PullDuration > 0)) {
        Log::Error("FishingMenu: PullDuration " + fmt(PullDuration) + " refused; using 15");
        PullDuration = 15;
    }
}

GameObject* FishingMenu::MenuObject() const {
    return FishMenu.Get() ? FishMenu.Get() : gameObject();
}

void FishingMenu::ToggleThrowMenu(bool visible) {
    show(IdleMenu, visible);
}

void FishingMenu::ToggleHidedMenu(bool showDisabledMenu) {
    for (const auto& h : DisabledMenus)
        show(h, showDisabledMenu);
}

// Shows one of the first two children and hides the other; the count checks let a view with fewer
// children pass.
void FishingMenu::setView(bool pullGame) {
    GameObject* fish = FishMenu.Get();
    if (!fish) return;
    Transform* t = fish->transform();
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(!pullGame);
    if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(pullGame);
}

void FishingMenu::StartFishing() {
    Pulling = false;
    ToggleHidedMenu(false);
    SetActive(true);
    ToggleThrowMenu(false);
    show(FishMenu, true);
    setView(false);
    if (auto* m = Instance::Find<MenuManager>()) m->OnMenuShowed(this);
}

void FishingMenu::EndFishing() {
    Pulling = false;
    ToggleHidedMenu(true);
    SetActive(false);
    ToggleThrowMenu(false);
    show(FishMenu, false);
    show(GameInfoMenu, true);
    setView(false);
    if (auto* m = Instance::Find<MenuManager>()) m->OnMenuClosed(this);
}

void FishingMenu::placeTarget() {
    if (auto* t = TargetArea.Get()) t->SetAnchoredPosition({Random::Range(-FullAreaWidth, FullAreaWidth), 0});
}

float FishingMenu::ArrowX() const {
    auto* a = Arrow.Get();
    return a ? a->anchoredPosition().x : std::sin(ArrowTime) * FullAreaWidth;
}

float FishingMenu::TargetX() const {
    auto* t = TargetArea.Get();
    return t ? t->anchoredPosition().x : 0.f;
}

void FishingMenu::StartPullGame(std::function<void(int)> OnCompleted) {
    // Retires the delayed finish of an earlier game before any state is reset, or it would end
    // this one and call its callback.
    ++token_;
    StepCount = 0;
    CompletedStep = 0;
    ArrowTime = 0;
    CurrentSpeed = ArrowSpeed.x;
    placeTarget();
    TapDelay = 0.5f;
    Pulling = true;
    tapRequested_ = false;
    show(GameInfoMenu, false);
    ToggleHidedMenu(false);
    ToggleThrowMenu(false);
    show(FishMenu, true);
    setView(true);
    PullRemainingDuration = PullDuration;
    if (auto* fill = PullTimerUI.Get()) fill->SetFillAmount(1);
    OnPullGameCompleted = std::move(OnCompleted);
    Transcript::Write("fishing-pull-start");
}

void FishingMenu::CancelPullGame() {
    ++token_;
    Pulling = false;
    OnPullGameCompleted = nullptr;
}

bool FishingMenu::pointerPressOutsideIgnored() const {
    Vector2 at;
    if (Input::GetMouseButtonDown(0))
        at = Input::mousePosition();
    else {
        bool found = false;
        // Only the first touch that began this frame is looked at; fingers already held down are
        // passed over, so a held control is not a tap.
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began) {
                at = t.position;
                found = true;
                break;
            }
        if (!found) return false;
    }
    for (const auto& h : IgnoredTapAreas)
        if (auto* r = h.Get(); r && r->gameObject()->activeInHierarchy() && r->ContainsScreenPoint(at))
            return false;
    return true;
}

void FishingMenu::Close() {
    if (Pulling) return;
    if (OnCloseRequested)
        OnCloseRequested();
    else
        EndFishing();
}

void FishingMenu::Update() {
    if (!Pulling) {
        tapRequested_ = false;
        if (Application::platform() == RuntimePlatform::Android || !Input::GetKeyDown("space")) return;
        GameObject* idle = IdleMenu.Get();
        GameObject* fish = FishMenu.Get();
        // One key has two meanings: the cast controls come first, and reeling in needs the fishing
        // view on screen and this menu active.
        if (idle && idle->activeInHierarchy()) {
            if (OnCastKey) OnCastKey();
        } else if (fish && fish->activeInHierarchy() && Active()) {
            if (OnReelKey) OnReelKey();
        }
        return;
    }
    const float dt = Time::deltaTime();
    PullRemainingDuration -= dt;
    if (auto* fill = PullTimerUI.Get()) fill->SetFillAmount(PullRemainingDuration / PullDuration);
    // ArrowTime is a phase, not seconds. Adding dt times the speed keeps the arrow where it is
    // when the speed changes; at speed 4, a frame of 0.02 s adds 0.08 rad.
    ArrowTime += dt * CurrentSpeed;
    if (auto* a = Arrow.Get()) a->SetAnchoredPosition({std::sin(ArrowTime) * FullAreaWidth, ArrowHeight});
    if (Input::GetKeyDown("space") || pointerPressOutsideIgnored()) tapRequested_ = true;
    // Taps during the half second after a start or a judged tap are dropped, not kept for later.
    // The frame that brings the delay to zero still drops its tap.
    if (TapDelay > 0) {
        TapDelay -= dt;
        tapRequested_ = false;
    } else if (tapRequested_) {
        tapRequested_ = false;
        judge();
    }
    // Pulling is tested again because judge() may have ended the game in this frame; a second
    // endGame() would queue a second finish.
    if (Pulling && PullRemainingDuration <= 0) {
        Transcript::Write("fishing-pull-timeout good " + std::to_string(CompletedStep));
        endGame("Fishing_Bad");
    }
}

void FishingMenu::judge() {
    TapDelay = 0.5f;
    // Example with the defaults: ArrowTime 0.5 puts the arrow at about 86; a target at 50 gives d
    // of about 36, which is within 46 but not within 23, so the step counts without being good.
    const float d = std::fabs(std::sin(ArrowTime) * FullAreaWidth - TargetX());
    const bool inZone = d <= SafeAreaWidth;
    const bool good = inZone && d <= GoodAreaWidth;
    Transcript::Write(std::string("fishing-tap ") + (inZone ? "in-zone" : "miss") + (good ? " good" : "") +
                      " d " + fmt(d));
    if (inZone) {
        if (good) {
            CompletedStep = std::min(CompletedStep + 1, MaxStepCount);
            restartTweens(Arrow.Get() ? Arrow.Get()->transform() : nullptr);
            AudioManager::Play("Fishing_Good");
        } else {
            AudioManager::Play("Fishing_Safe");
        }
        StepCount += 1;
        // No sound is passed, since the hit has just played its own.
        if (StepCount >= MaxStepCount) endGame(nullptr);
        placeTarget();
    } else {
        endGame("Fishing_Bad");
    }
    // A real division: the arrow gains a tenth of the range per step.
    CurrentSpeed = ArrowSpeed.x +
                   (ArrowSpeed.y - ArrowSpeed.x) *
                       std::clamp(static_cast<float>(StepCount) / static_cast<float>(MaxStepCount), 0.f, 1.f);
}

void FishingMenu::endGame(const char* sound) {
    Pulling = false;
    restartTweens(PullBar.Get() ? PullBar.Get()->transform() : nullptr);
    if (sound) AudioManager::Play(sound);
    Transcript::Write("fishing-pull-end good " + std::to_string(CompletedStep) + " steps " +
                      std::to_string(StepCount));
    const int token = token_;
    Delay::Wait(
        this,
        [h = Handle<FishingMenu>(this), token] {
            FishingMenu* self = h.Get();
            if (!self || self->token_ != token) return; // the view is gone, or the trip ended
            self->Pulling = false;
            self->EndFishing();
            // The callback is moved out and the member cleared before the call, so a callback that
            // starts a new game keeps the one it sets.
            auto cb = std::move(self->OnPullGameCompleted);
            self->OnPullGameCompleted = nullptr;
            if (cb) cb(self->CompletedStep);
        },
        1.f);
}

#pragma once
// The heads-up screen of rod fishing and its pull mini-game. The fishing controller switches the
// fishing view on and off, shows the cast controls and starts a pull game when a fish bites.
//
// The pull game: an arrow swings along the bar, sin(ArrowTime) x FullAreaWidth; a tap within
// SafeAreaWidth of the target's centre is a step, within GoodAreaWidth a good one. The arrow
// speeds up with each step, ArrowSpeed.x + (y - x) x StepCount / MaxStepCount (1 + 0.9 k rad/s
// with the defaults). MaxStepCount steps, the first miss or the time limit end the game; the
// result (the good taps) is handed over one second later, with fishing mode already left.
//
// Zone widths, on a bar of +-180 px: the target zone is +-46 px and its good centre +-23 px, so
// a careful player lands most taps even at the last steps' speed.
//
// A tap is Space, the pull game view's TARIK button, or a pointer press anywhere that is not on
// one of IgnoredTapAreas (the steering, the camera button, the interaction button): those are
// never judged as pull taps. Each game carries a token; CancelPullGame (the trip ended) retires
// it, so a finish that comes afterwards does nothing at all.
//
// Step count and duration of zero or less are refused at start-up with a log line (defaults used).
#include "engine/core/Math.h"
#include "framework/ui/MenuController.h"

#include <functional>
#include <vector>

namespace engine::ui {
class Image;
class RectTransform;
} // namespace engine::ui

class FishingMenu : public Velkor::UI::MenuController {
    ENGINE_TYPE(FishingMenu)

public:
    static constexpr float ArrowHeight = 19.461f;

    std::vector<engine::Handle<engine::GameObject>> DisabledMenus;
    engine::Handle<engine::GameObject> GameInfoMenu;
    engine::Handle<engine::GameObject> IdleMenu;
    engine::Handle<engine::GameObject> FishMenu; // 0 waiting view, 1 pull game view
    engine::Vector2 ArrowSpeed{1, 10};
    engine::Handle<engine::ui::RectTransform> Arrow;
    engine::Handle<engine::ui::RectTransform> TargetArea;
    engine::Handle<engine::ui::RectTransform> PullBar;
    engine::Handle<engine::ui::Image> PullTimerUI;
    float PullRemainingDuration = 10;
    float PullDuration = 15;
    bool Pulling = false;
    float FullAreaWidth = 180;
    float SafeAreaWidth = 46;
    float GoodAreaWidth = 23;
    int MaxStepCount = 10;
    float ArrowTime = 0;
    int StepCount = 0;
    int CompletedStep = 0;
    float CurrentSpeed = 1;
    float TapDelay = 2;
    std::function<void(int)> OnPullGameCompleted;
    // Bound by the scene: Space (desktop) casts while the cast controls show and reels in while
    // waiting; a close request (Esc) while waiting.
    std::function<void()> OnCastKey;
    std::function<void()> OnReelKey;
    std::function<void()> OnCloseRequested;
    // Presses on these never count as pull taps.
    std::vector<engine::Handle<engine::ui::RectTransform>> IgnoredTapAreas;

    void Awake() override;
    void Update() override;
    engine::GameObject* MenuObject() const override;
    // Esc: never during a pull game; otherwise the screen's owner decides (the controller reels in).
    void Close() override;

    void ToggleThrowMenu(bool visible);
    void ToggleHidedMenu(bool showDisabledMenu);
    void StartFishing();
    void EndFishing();
    void StartPullGame(std::function<void(int)> OnCompleted);
    // The trip ended: the running or finishing game is dropped whole.
    void CancelPullGame();
    // A tap from Space, the on-screen button or the simulator; judged in this frame's update.
    void Tap() { tapRequested_ = true; }
    // The arrow's and the target's x on the bar.
    float ArrowX() const;
    float TargetX() const;
    int token() const { return token_; }

private:
    void endGame(const char* sound);
    void judge();
    void placeTarget();
    void setView(bool pullGame);
    bool pointerPressOutsideIgnored() const;
    int token_ = 0;
    bool tapRequested_ = false;
};

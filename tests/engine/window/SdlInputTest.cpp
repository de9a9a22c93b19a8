// SDL events into engine input events, and from there into UI clicks. No display needed: the
// events are made by hand.
#ifdef LUMBO_HAS_WINDOW
#include "engine/window/SdlInput.h"
#include "engine/input/Cursor.h"
#include "engine/input/Screen.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/window/GlTestWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

// A high-DPI window: 640 x 360 points, 1280 x 720 pixels.
const SdlSizes HiDpi{640, 360, 1280, 720};

// Positions are window points from the top left, as SDL gives them. The zero default for which
// stands for an ordinary mouse, as opposed to SDL_TOUCH_MOUSEID.
SDL_Event motion(int x, int y, int xrel = 0, int yrel = 0, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    e.motion.which = which;
    return e;
}

SDL_Event button(bool down, Uint8 b, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = b;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// Unlike mouse positions, x and y are fractions of the window from 0 to 1. The default touch id
// differs from SDL_MOUSE_TOUCHID, so these count as real fingers.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(bool down, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

} // namespace

TEST(SdlInput, MousePositionsArePixelsFromTheBottomLeft) {
    SdlInputTranslator t;
    auto out = t.Translate(motion(10, 20), HiDpi);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::PointerMove);
    // Two pixels to a point, with y flipped: 10 x 2 = 20 and 720 - 20 x 2 = 680.
    EXPECT_EQ(out[0].position, (Vector2{20, 680}));
    out = t.Translate(button(true, SDL_BUTTON_LEFT, 320, 0), HiDpi);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEventType::PointerDown);
    EXPECT_EQ(out[0].button, 0);
    EXPECT_EQ(out[0].position, (Vector2{640, 720}));
}

TEST(SdlInput, ButtonsMapLeftRightMiddleAndPassEachChangeOnce) {
    SdlInputTranslator t;
    // SDL numbers the middle button 2 and the right one 3, while the engine has right as 1 and
    // middle as 2, so subtracting one would swap them.
    EXPECT_EQ(t.Translate(button(true, SDL_BUTTON_RIGHT, 0, 0), HiDpi).at(0).button, 1);
    EXPECT_EQ(t.Translate(button(true, SDL_BUTTON_MIDDLE, 0, 0), HiDpi).at(0).button, 2);
    EXPECT_TRUE(t.Translate(button(true, SDL_BUTTON_RIGHT, 0, 0), HiDpi).empty()); // already down
    // The repeated press changed nothing, so one release is enough to let the button go.
    auto up = t.Translate(button(false, SDL_BUTTON_RIGHT, 0, 0), HiDpi);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].type, InputEventType::PointerUp);
    // Buttons beyond these three produce no event.
    EXPECT_TRUE(t.Translate(button(true, SDL_BUTTON_X1, 0, 0), HiDpi).empty());
}

TEST(SdlInput, SdlsCopiesBetweenMouseAndTouchAreIgnored) {
    SdlInputTranslator t;
    // SDL can send a touch again as a mouse event, and a mouse event again as a touch, marked by
    // these ids. Passing them on would make one press arrive twice.
    EXPECT_TRUE(t.Translate(motion(5, 5, 0, 0, SDL_TOUCH_MOUSEID), HiDpi).empty());
    EXPECT_TRUE(t.Translate(button(true, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID), HiDpi).empty());
    EXPECT_TRUE(t.Translate(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), HiDpi).empty());
}

TEST(SdlInput, FingersGetTheLowestFreeIdAndFlippedPixelPositions) {
    SdlInputTranslator t;
    auto a = t.Translate(finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f), HiDpi);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].type, InputEventType::TouchBegan);
    // For touches, the button field carries the finger's id.
    EXPECT_EQ(a[0].button, 0);
    // 0.25 x 1280 = 320 across, and (1 - 0.25) x 720 = 540 up.
    EXPECT_EQ(a[0].position, (Vector2{320, 540}));
    EXPECT_EQ(t.Translate(finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f), HiDpi).at(0).button, 1);
    auto moved = t.Translate(finger(SDL_FINGERMOTION, 77, 0.5f, 1.f), HiDpi);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].type, InputEventType::TouchMoved);
    EXPECT_EQ(moved[0].position, (Vector2{640, 0}));
    EXPECT_EQ(t.Translate(finger(SDL_FINGERUP, 77, 0.5f, 1.f), HiDpi).at(0).type, InputEventType::TouchEnded);
    // Finger 77 gave back id 0 when it lifted, while finger 12 still holds 1, so the new finger
    // gets 0.
    EXPECT_EQ(t.Translate(finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f), HiDpi).at(0).button, 0);
    // A finger never seen going down moves nothing.
    EXPECT_TRUE(t.Translate(finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f), HiDpi).empty());
}

TEST(SdlInput, OnAPhoneTheMouseIsAFinger) {
    // The flag turns on phone behaviour, where the left button acts as a finger.
    SdlInputTranslator t(true);
    auto down = t.Translate(button(true, SDL_BUTTON_LEFT, 100, 100), HiDpi);
    // The pointer move comes first, then the touch.
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].type, InputEventType::PointerMove);
    EXPECT_EQ(down[1].type, InputEventType::TouchBegan);
    EXPECT_EQ(down[1].position, (Vector2{200, 520}));
    auto drag = t.Translate(motion(110, 100), HiDpi);
    ASSERT_EQ(drag.size(), 2u);
    EXPECT_EQ(drag[1].type, InputEventType::TouchMoved);
    // The whole drag has to keep one touch id, or it would look like a second finger.
    EXPECT_EQ(drag[1].button, down[1].button);
    auto up = t.Translate(button(false, SDL_BUTTON_LEFT, 110, 100), HiDpi);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[1].type, InputEventType::TouchEnded);
    // The press must not also come through as a mouse button, or one tap would act twice.
    for (const auto& list : {down, drag, up})
        for (const InputEvent& e : list)
            EXPECT_NE(e.type, InputEventType::PointerDown);
    // Moving without the button only moves the pointer.
    auto hover = t.Translate(motion(0, 0), HiDpi);
    ASSERT_EQ(hover.size(), 1u);
    EXPECT_EQ(hover[0].type, InputEventType::PointerMove);
}

TEST(SdlInput, KeysHaveEngineNames) {
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_a), "a");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_z), "z");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_1), "1");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_9), "9");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_SPACE), "space");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_ESCAPE), "escape");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_RETURN), "return");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_BACKSPACE), "backspace");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_UP), "up");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_LEFT), "left");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_LSHIFT), "left shift");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_F5), "f5");
    // Keypad digits are bracketed, which keeps them apart from the digit row's "3".
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_KP_3), "[3]");
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_MINUS), "-");
    // A key without an engine name gives an empty string, and Translate drops its events.
    EXPECT_EQ(SdlInputTranslator::KeyName(SDLK_VOLUMEUP), "");
}

TEST(SdlInput, KeysTextAndWheel) {
    SdlInputTranslator t;
    auto down = t.Translate(key(true, SDLK_w), HiDpi);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].type, InputEventType::KeyDown);
    EXPECT_EQ(down[0].name, "w");
    EXPECT_EQ(t.Translate(key(true, SDLK_w, true), HiDpi).size(), 1u); // repeats go on
    EXPECT_EQ(t.Translate(key(false, SDLK_w), HiDpi).at(0).type, InputEventType::KeyUp);
    EXPECT_TRUE(t.Translate(key(false, SDLK_w), HiDpi).empty()); // not held
    EXPECT_TRUE(t.Translate(key(true, SDLK_VOLUMEUP), HiDpi).empty());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text field is a small fixed array; this short string and its terminator fit. The
    // character takes more than one byte in UTF-8 and must come out whole.
    std::strcpy(text.text.text, "ü");
    auto typed = t.Translate(text, HiDpi);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].type, InputEventType::Text);
    EXPECT_EQ(typed[0].text, "ü");

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The scroll amount is read from preciseY; the whole-number y stays zero here.
    wheel.wheel.preciseY = 1.f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    EXPECT_EQ(t.Translate(wheel, HiDpi).at(0).delta, (Vector2{0, 1}));
    // SDL reports a flipped wheel with its sign reversed, so the translator turns it back.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(t.Translate(wheel, HiDpi).at(0).delta, (Vector2{0, -1}));
}

TEST(SdlInput, LosingTheFocusReleasesEverythingHeld) {
    SdlInputTranslator t;
    t.Translate(key(true, SDLK_a), HiDpi);
    t.Translate(button(true, SDL_BUTTON_LEFT, 1, 1), HiDpi);
    t.Translate(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), HiDpi);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    auto out = t.Translate(focus, HiDpi);
    // One event for each thing held: first the key, then the button, then the finger. The finger
    // is cancelled, not ended.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].type, InputEventType::KeyUp);
    EXPECT_EQ(out[1].type, InputEventType::PointerUp);
    EXPECT_EQ(out[2].type, InputEventType::TouchCanceled);
    // The first loss cleared the held state, so a second one has nothing left to release.
    EXPECT_TRUE(t.Translate(focus, HiDpi).empty());
}

TEST(SdlInput, ALockedCursorMovesAVirtualPointer) {
    SdlInputTranslator t;
    t.Translate(motion(100, 100), HiDpi); // (200, 520)
    t.SetRelative(true);
    // The absolute position is unchanged, so only the relative part moves the pointer: 200 + 5 x 2
    // = 210 and 520 - 3 x 2 = 514.
    auto out = t.Translate(motion(100, 100, 5, 3), HiDpi);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].position, (Vector2{210, 514}));
}

namespace {

// The translator's events through the real input and UI systems.
struct ClickFixture {
    // As a member it is built before the constructor's body runs and outlives the destructor's, so
    // the driver exists during both.
    HeadlessDriver d{1.f / 60.f};
    int clicks = 0;
    ClickFixture() {
        // Must match the pixel size in HiDpi, or the translated positions would miss the button.
        Screen::SetSize(1280, 720);
        auto* canvas = ui::CreateCanvas("Canvas");
        auto* b = ui::CreateButton("Button", canvas, "OK", {200, 100}); // the middle of the screen
        // The listener keeps this fixture's address, so the fixture must not be copied or moved
        // while the button lives.
        b->onClick.AddListener([this] { ++clicks; });
        d.Frame();
    }
    // The screen size is global state that later tests would otherwise inherit.
    ~ClickFixture() { Screen::Reset(); }
    // Only queues the events; the game sees them when the next d.Frame() runs.
    void Feed(SdlInputTranslator& t, const SDL_Event& e) {
        for (InputEvent& ev : t.Translate(e, HiDpi))
            Input::Queue(std::move(ev));
    }
};

} // namespace

TEST(SdlInput, AClickInTheWindowReachesTheButtonUnderIt) {
    ClickFixture f;
    SdlInputTranslator t;
    // The button spans pixels 540..740 x 310..410, window points 270..370 x 155..205.
    f.Feed(t, button(true, SDL_BUTTON_LEFT, 320, 180));
    // Press and release are handled in separate frames here; the miss further down puts both into
    // one.
    f.d.Frame();
    f.Feed(t, button(false, SDL_BUTTON_LEFT, 320, 180));
    f.d.Frame();
    EXPECT_EQ(f.clicks, 1);
    // Beside it, nothing.
    f.Feed(t, button(true, SDL_BUTTON_LEFT, 100, 180));
    f.Feed(t, button(false, SDL_BUTTON_LEFT, 100, 180));
    f.d.Frame();
    EXPECT_EQ(f.clicks, 1);
}

TEST(SdlInput, OnAPhoneAClickIsATapThatReachesTheButtonOnce) {
    ClickFixture f;
    SdlInputTranslator t(true);
    f.Feed(t, button(true, SDL_BUTTON_LEFT, 320, 180));
    f.d.Frame();
    // The press counts as one touch and not as a held mouse button, so the button has a single
    // source to react to.
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    f.Feed(t, button(false, SDL_BUTTON_LEFT, 320, 180));
    f.d.Frame();
    EXPECT_EQ(f.clicks, 1);
}

TEST(SdlInput, TheWindowsEventsReachTheInputQueueAndTheCursorFollowsTheGame) {
    Window window;
    std::string why;
    // This test needs a real window, so it is skipped on a machine that cannot open one.
    if (!enginetest::OpenHiddenWindow(window, why)) GTEST_SKIP() << "no display for a window: " << why;
    // The queue and the cursor are global; anything left by an earlier test would upset the count
    // below.
    Input::Reset();
    Cursor::Reset();
    {
        // The inner scope ends this input before a second one is made on the same window.
        SdlInput input(window, false);
        SDL_Event e = key(true, SDLK_SPACE);
        // SDL copies the event into its own queue; PollEvents then takes it out and it reaches the
        // engine's queue through the input object.
        SDL_PushEvent(&e);
        window.PollEvents();
        auto queued = Input::TakeQueue();
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].name, "space");

        Cursor::SetVisible(false);
        input.ApplyCursor();
        // SDL_QUERY reads the cursor's state without changing it.
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
        Cursor::SetVisible(true);
        input.ApplyCursor();
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    }
    {
        // On a phone nothing hides the pointer the player taps with.
        SdlInput input(window, true);
        Cursor::SetVisible(false);
        input.ApplyCursor();
        // The game's wish to hide the cursor is ignored in phone mode; the block above left it
        // shown.
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    }
    // Undoes the hidden state set just above, so it does not reach later tests.
    Cursor::Reset();
    Input::Reset();
}

#endif

#pragma once
// SDL events into the engine's input layer (engine/input/Input.h), and the input layer's
// cursor state (engine/input/Cursor.h) onto the window.
//
// - Mouse: positions become screen pixels (origin bottom-left, y up), scaled from window
//   points to drawable pixels on high-DPI screens. Buttons: left 0, right 1, middle 2. While
//   the cursor is locked SDL reports only motion, which moves a virtual pointer.
// - With mouseAsTouch (a phone played on the desktop) the left button is a finger: press,
//   drag and release become a touch's began, moved and ended, and the pointer only moves;
//   the cursor is never locked or hidden then, so the on-screen controls stay usable.
// - Touch screens: each SDL finger gets the lowest free small finger id while it is down.
//   SDL's copies of touches as mouse events (and of the mouse as touches) are ignored.
// - Wheel: Scroll, y up away from the user. Keys: engine key names (KeyName); repeats are
//   passed on (an input field's backspace), the input layer keeps held keys once. Typed
//   text: TypeText. Losing the focus releases every held key, button and finger.
#include "engine/input/Input.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class Window;

struct SdlSizes {
    int windowWidth = 1, windowHeight = 1;     // SDL's window coordinates (points)
    int drawableWidth = 1, drawableHeight = 1; // pixels
};

class SdlInputTranslator {
public:
    explicit SdlInputTranslator(bool mouseAsTouch = false) : mouseAsTouch_(mouseAsTouch) {}

    // The input events for one SDL event, in order (often none).
    std::vector<InputEvent> Translate(const SDL_Event& event, const SdlSizes& sizes);
    // Relative mouse motion (a locked cursor) moves the virtual pointer.
    void SetRelative(bool relative) { relative_ = relative; }
    bool mouseAsTouch() const { return mouseAsTouch_; }

    // The engine's name of an SDL key code: "a".."z", "0".."9", "space", "escape", "return",
    // "backspace", "tab", "up", "down", "left", "right", "left shift", "f1", "[1]" (keypad)...;
    // empty for a key without one.
    static std::string KeyName(int32_t keycode);

private:
    Vector2 toScreen(float x, float y, const SdlSizes& s) const;
    int fingerFor(int64_t sdlFinger, bool allocate);
    void releaseAll(std::vector<InputEvent>& out);

    bool mouseAsTouch_;
    bool relative_ = false;
    Vector2 pointer_;
    bool buttons_[3] = {false, false, false};
    std::set<std::string> keys_;
    std::map<int64_t, int> fingers_; // SDL finger -> engine finger id
    std::map<int, Vector2> fingerAt_;
};

// Binds a translator to a window: its events reach Input's queue at once (the input phase
// applies them), and ApplyCursor mirrors the Cursor state onto SDL.
class SdlInput {
public:
    SdlInput(Window& window, bool mouseAsTouch);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Call once a frame, after the game ran: lock (relative mouse), confine (grab) and show or
    // hide the cursor as Cursor says, when that changed.
    void ApplyCursor();

private:
    Window& window_;
    SdlInputTranslator translator_;
    int listener_ = 0;
    int appliedLock_ = -1;
    int appliedVisible_ = -1;
};

} // namespace engine

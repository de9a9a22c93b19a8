/*
 * Turns SDL events into the engine's input events and applies the engine's cursor state to the
 * window. A window listener passes each SDL event with the current sizes to Translate, and the
 * results go to Input::Queue. The translator remembers held keys, buttons and fingers, so a
 * release is passed on only for something that was pressed, and all of them are let go when the
 * window loses focus. ApplyCursor also switches the translator between absolute and relative mouse
 * motion, so both sides must change together.
 */
#include "engine/window/SdlInput.h"

#include "engine/input/Cursor.h"
#include "engine/window/Window.h"

#include <SDL.h>

#include <cctype>
#include <climits>

namespace engine {

namespace {

// The mouse's key among SDL fingers when it plays a finger.
constexpr int64_t MouseFinger = INT64_MIN;

InputEvent event(InputEventType type) {
    InputEvent e;
    e.type = type;
    return e;
}

// Touch events carry their finger number in `button`.
InputEvent pointerEvent(InputEventType type, Vector2 p, int button = 0) {
    InputEvent e = event(type);
    e.position = p;
    e.button = button;
    return e;
}

InputEvent keyEvent(InputEventType type, std::string name) {
    InputEvent e = event(type);
    e.name = std::move(name);
    return e;
}

// SDL counts left, middle, right; the engine has right as 1 and middle as 2. Other buttons give -1
// and are dropped by the caller.
int engineButton(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

// The engine's name for an SDL key code; empty means the key has none and its events are dropped.
// Keypad keys get brackets, so "[5]" and "5" stay apart.
std::string SdlInputTranslator::KeyName(int32_t key) {
    // SDL's codes for letters and digits are their ASCII characters, letters in lower case.
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>(key));
    if (key >= SDLK_F1 && key <= SDLK_F12) return "f" + std::to_string(key - SDLK_F1 + 1);
    // SDL numbers the keypad 1 to 9 and then 0, so 0 falls outside this range and has its own case
    // below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return "[" + std::to_string(key - SDLK_KP_1 + 1) + "]";
    switch (key) {
    case SDLK_SPACE:
        return "space";
    case SDLK_ESCAPE:
        return "escape";
    case SDLK_RETURN:
        return "return";
    case SDLK_KP_ENTER:
        return "enter";
    case SDLK_BACKSPACE:
        return "backspace";
    case SDLK_TAB:
        return "tab";
    case SDLK_DELETE:
        return "delete";
    case SDLK_INSERT:
        return "insert";
    case SDLK_HOME:
        return "home";
    case SDLK_END:
        return "end";
    case SDLK_PAGEUP:
        return "page up";
    case SDLK_PAGEDOWN:
        return "page down";
    case SDLK_UP:
        return "up";
    case SDLK_DOWN:
        return "down";
    case SDLK_LEFT:
        return "left";
    case SDLK_RIGHT:
        return "right";
    case SDLK_LSHIFT:
        return "left shift";
    case SDLK_RSHIFT:
        return "right shift";
    case SDLK_LCTRL:
        return "left ctrl";
    case SDLK_RCTRL:
        return "right ctrl";
    case SDLK_LALT:
        return "left alt";
    case SDLK_RALT:
        return "right alt";
    case SDLK_LGUI:
        return "left cmd";
    case SDLK_RGUI:
        return "right cmd";
    case SDLK_CAPSLOCK:
        return "caps lock";
    case SDLK_KP_0:
        return "[0]";
    case SDLK_KP_PLUS:
        return "[+]";
    case SDLK_KP_MINUS:
        return "[-]";
    case SDLK_KP_MULTIPLY:
        return "[*]";
    case SDLK_KP_DIVIDE:
        return "[/]";
    case SDLK_KP_PERIOD:
        return "[.]";
    default:
        break;
    }
    // Printable punctuation keeps its character ("-", ",", "/", ...).
    if (key > 32 && key < 127) return std::string(1, static_cast<char>(key));
    return {};
}

// From window units with y down to drawable pixels with y up. With an 800 x 600 window on a 1600 x
// 1200 drawable, (100, 50) becomes (200, 1100). The lower bound of 1 avoids dividing by zero when
// no window size is known.
Vector2 SdlInputTranslator::toScreen(float x, float y, const SdlSizes& s) const {
    const float sx = static_cast<float>(s.drawableWidth) / static_cast<float>(std::max(s.windowWidth, 1));
    const float sy = static_cast<float>(s.drawableHeight) / static_cast<float>(std::max(s.windowHeight, 1));
    return {x * sx, static_cast<float>(s.drawableHeight) - y * sy};
}

// Maps SDL's arbitrary finger ids to small numbers, taking the lowest free one: with fingers 0 and
// 1 down, lifting 0 lets the next touch be 0 while the other stays 1. Without `allocate`, an
// unknown finger gives -1, which callers use to ignore moves and releases of touches they never
// saw begin.
int SdlInputTranslator::fingerFor(int64_t sdlFinger, bool allocate) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    auto taken = [&](int candidate) {
        for (auto& [k, v] : fingers_)
            if (v == candidate) return true;
        return false;
    };
    int id = 0;
    while (taken(id))
        ++id;
    fingers_[sdlFinger] = id;
    return id;
}

// Sends an end for everything held, at the last known positions, since a focus event carries none.
// The records are cleared too, so a real release arriving later finds nothing and is not sent
// twice.
void SdlInputTranslator::releaseAll(std::vector<InputEvent>& out) {
    for (const std::string& k : keys_)
        out.push_back(keyEvent(InputEventType::KeyUp, k));
    keys_.clear();
    for (int b = 0; b < 3; ++b)
        if (buttons_[b]) {
            out.push_back(pointerEvent(InputEventType::PointerUp, pointer_, b));
            buttons_[b] = false;
        }
    for (auto& [sdl, id] : fingers_)
        out.push_back(pointerEvent(InputEventType::TouchCanceled, fingerAt_[id], id));
    fingers_.clear();
    fingerAt_.clear();
}

// One SDL event can give no events, one or several, in the order they should be queued. State is
// updated even where the caller ignores the result.
std::vector<InputEvent> SdlInputTranslator::Translate(const SDL_Event& e, const SdlSizes& sizes) {
    std::vector<InputEvent> out;
    switch (e.type) {
    case SDL_MOUSEMOTION: {
        // Mouse events SDL made out of touches are dropped; the finger events already cover them.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        if (relative_) {
            const float sx =
                static_cast<float>(sizes.drawableWidth) / static_cast<float>(std::max(sizes.windowWidth, 1));
            const float sy = static_cast<float>(sizes.drawableHeight) /
                             static_cast<float>(std::max(sizes.windowHeight, 1));
            // Relative motion is added up, with y negated because SDL counts down the screen. The
            // position is not clamped, so it may leave the window.
            pointer_ +=
                Vector2{static_cast<float>(e.motion.xrel) * sx, -static_cast<float>(e.motion.yrel) * sy};
        } else {
            pointer_ = toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), sizes);
        }
        out.push_back(pointerEvent(InputEventType::PointerMove, pointer_));
        if (mouseAsTouch_ && buttons_[0]) {
            // Looks up without allocating: only the press may create the mouse's finger.
            int id = fingerFor(MouseFinger, false);
            if (id >= 0) {
                fingerAt_[id] = pointer_;
                out.push_back(pointerEvent(InputEventType::TouchMoved, pointer_, id));
            }
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        const int b = engineButton(e.button.button);
        if (b < 0) break;
        // In relative mode the pointer keeps its accumulated place, which the event's own
        // coordinates would overwrite.
        if (!relative_)
            pointer_ = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), sizes);
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (buttons_[b] == down) break; // a press or release we already passed on
        buttons_[b] = down;
        // The left button plays a finger: touch events replace PointerDown and PointerUp, after a
        // PointerMove that brings the pointer to the spot. The other buttons stay mouse buttons.
        if (mouseAsTouch_ && b == 0) {
            out.push_back(pointerEvent(InputEventType::PointerMove, pointer_));
            int id = fingerFor(MouseFinger, down);
            if (id < 0) break;
            out.push_back(
                pointerEvent(down ? InputEventType::TouchBegan : InputEventType::TouchEnded, pointer_, id));
            if (down) {
                fingerAt_[id] = pointer_;
            } else {
                // Frees the finger number for the next touch, whether from the mouse or a real
                // finger.
                fingers_.erase(MouseFinger);
                fingerAt_.erase(id);
            }
            break;
        }
        out.push_back(
            pointerEvent(down ? InputEventType::PointerDown : InputEventType::PointerUp, pointer_, b));
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        Vector2 d{e.wheel.preciseX, e.wheel.preciseY};
        // SDL marks wheels whose direction the system has reversed; negating brings them back to
        // the common sign.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) d = -d;
        InputEvent s = event(InputEventType::Scroll);
        s.delta = d;
        out.push_back(s);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        // SDL gives fingers as fractions of the window with y down: (0.25, 0.25) on a 1600 x 1200
        // drawable is (400, 900).
        const Vector2 p{e.tfinger.x * static_cast<float>(sizes.drawableWidth),
                        (1.f - e.tfinger.y) * static_cast<float>(sizes.drawableHeight)};
        const int id = fingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        fingerAt_[id] = p;
        if (e.type == SDL_FINGERDOWN) {
            out.push_back(pointerEvent(InputEventType::TouchBegan, p, id));
        } else if (e.type == SDL_FINGERMOTION) {
            out.push_back(pointerEvent(InputEventType::TouchMoved, p, id));
        } else {
            out.push_back(pointerEvent(InputEventType::TouchEnded, p, id));
            fingers_.erase(e.tfinger.fingerId);
            fingerAt_.erase(id);
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        std::string name = KeyName(e.key.keysym.sym);
        if (name.empty()) break;
        if (e.type == SDL_KEYDOWN) {
            // Copied into the set before the next line moves the name away. Key repeats come
            // through as further KeyDown events, but the set holds the name once, so a single
            // KeyUp ends them.
            keys_.insert(name);
            out.push_back(keyEvent(InputEventType::KeyDown, std::move(name)));
        } else if (keys_.erase(name)) {
            out.push_back(keyEvent(InputEventType::KeyUp, std::move(name)));
        }
        break;
    }
    case SDL_TEXTINPUT: {
        InputEvent t = event(InputEventType::Text);
        // Typed text comes separately from key events, already shaped by layout and input method,
        // as UTF-8.
        t.text = e.text.text;
        if (!t.text.empty()) out.push_back(std::move(t));
        break;
    }
    case SDL_WINDOWEVENT:
        // Releases made while another window has the focus may never arrive here, which would
        // leave keys stuck down.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll(out);
        break;
    default:
        break;
    }
    return out;
}

// ---------------------------------------------------------------- SdlInput

SdlInput::SdlInput(Window& window, bool mouseAsTouch) : window_(window), translator_(mouseAsTouch) {
    // Touch screens send their own events; SDL's copies would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    listener_ = window_.AddEventListener([this](const SDL_Event& e) {
        // Sizes are read for each event, so a resize or a change of display scale counts at once.
        // Without a window they keep their defaults.
        SdlSizes s;
        if (SDL_Window* w = window_.sdlWindow()) {
            SDL_GetWindowSize(w, &s.windowWidth, &s.windowHeight);
            SDL_GL_GetDrawableSize(w, &s.drawableWidth, &s.drawableHeight);
        }
        for (InputEvent& ev : translator_.Translate(e, s))
            Input::Queue(std::move(ev));
    });
}

SdlInput::~SdlInput() {
    // The listener captures `this`, so it goes first. After that only the cursor changes made here
    // are undone.
    window_.RemoveEventListener(listener_);
    if (window_.sdlWindow() && appliedLock_ > 0) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_SetWindowGrab(window_.sdlWindow(), SDL_FALSE);
    }
    if (appliedVisible_ == 0) SDL_ShowCursor(SDL_ENABLE);
}

// Compares the wanted cursor state with what was last applied and calls SDL only on a change, so
// it can be called repeatedly at little cost.
void SdlInput::ApplyCursor() {
    SDL_Window* w = window_.sdlWindow();
    if (!w) return;
    // A phone has no cursor to lock or hide; on the desktop the mouse still has to reach the
    // on-screen controls.
    const bool phone = translator_.mouseAsTouch();
    const int lock = phone ? 0 : static_cast<int>(Cursor::lockState());
    const int visible = phone ? 1 : (Cursor::visible() ? 1 : 0);
    if (lock != appliedLock_) {
        const bool locked = lock == static_cast<int>(CursorLockMode::Locked);
        const bool confined = lock == static_cast<int>(CursorLockMode::Confined);
        // Both modes are set on every change, so going from locked to confined also ends the lock.
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(w, confined ? SDL_TRUE : SDL_FALSE);
        // Has to follow SDL's mode: with the cursor locked, only the relative motion of mouse
        // events is meaningful.
        translator_.SetRelative(locked);
        appliedLock_ = lock;
    }
    if (visible != appliedVisible_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        appliedVisible_ = visible;
    }
}

} // namespace engine

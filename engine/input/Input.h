#pragma once
// Player input as the game reads it: pointer, mouse buttons, touches, keys by name and axes.
//
// The windowed front-end and test drivers queue raw events at any time; the input system
// applies the queue in frame phase 3 (see engine/core/World.h), in the order queued, so every
// read during the frame sees the same state. "Down" and "Up" flags hold for the frame in which
// the event was applied; held state lasts until the matching release.
//
// Positions are screen pixels with the origin at the bottom-left corner and y up (the
// front-end flips the window's y). Key names are lower case ("a", "space", "return",
// "escape", "backspace", "left shift", "up"); reads ignore case.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class InputEventType {
    PointerDown,
    PointerUp,
    PointerMove,
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCanceled,
    KeyDown,
    KeyUp,
    Text,
    Scroll,
    Axis,
};

struct InputEvent {
    InputEventType type = InputEventType::PointerMove;
    Vector2 position;  // pointer and touch events
    int button = 0;    // mouse button, or the finger id of a touch
    std::string name;  // key or axis name
    std::string text;  // typed text (UTF-8)
    float value = 0.f; // axis value
    Vector2 delta;     // scroll amount (y: wheel)

    bool IsPointer() const {
        return type == InputEventType::PointerDown || type == InputEventType::PointerUp ||
               type == InputEventType::PointerMove;
    }
    bool IsTouch() const {
        return type == InputEventType::TouchBegan || type == InputEventType::TouchMoved ||
               type == InputEventType::TouchEnded || type == InputEventType::TouchCanceled;
    }
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Reads.
    static Vector2 mousePosition();
    static Vector2 mouseDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();
    // Touches of this frame; one that ended stays listed, as Ended, for the frame it ended in.
    static int touchCount();
    static const std::vector<Touch>& touches();
    static Touch GetTouch(int index);
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // Hides this frame's press of a key from everyone who reads after the call (an overlay
    // that took the key for itself).
    static void ConsumeKeyDown(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();
    // Axes set by events keep their value until set again. "horizontal" and "vertical" also
    // follow the arrow and WASD keys (clamped to -1..1); "mouse x" and "mouse y" are this
    // frame's pointer movement; "mouse scrollwheel" is this frame's wheel.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name) { return GetAxis(name); }
    // Text typed this frame.
    static const std::string& inputString();

    // Feeding: events wait in a queue until the next input phase.
    static void Queue(InputEvent event);
    static void PointerDown(Vector2 position, int button = 0);
    static void PointerUp(Vector2 position, int button = 0);
    static void PointerMove(Vector2 position);
    static void TouchBegan(int fingerId, Vector2 position);
    static void TouchMoved(int fingerId, Vector2 position);
    static void TouchEnded(int fingerId, Vector2 position);
    static void KeyDown(std::string_view name);
    static void KeyUp(std::string_view name);
    static void TypeText(std::string_view text);
    static void Scroll(Vector2 delta);
    static void SetAxis(std::string_view name, float value);
    static std::size_t queuedCount();

    // Forgets all state and queued events (done when a world's input system goes away).
    static void Reset();

    // Used by the input system: starts a frame (clears the one-frame flags) and applies one event.
    static std::vector<InputEvent> TakeQueue();
    static void BeginFrame();
    static void Apply(const InputEvent& event);
};

// Applies the queued input in phase 3 and reports each applied event, in order, to listeners
// (the user-interface system routes pointers from here).
class InputSystem : public System {
public:
    InputSystem();
    ~InputSystem() override;

    void ApplyInput() override;
    Event<const InputEvent&> applied;
    const std::vector<InputEvent>& frameEvents() const { return frameEvents_; }

private:
    std::vector<InputEvent> frameEvents_;
};

} // namespace engine

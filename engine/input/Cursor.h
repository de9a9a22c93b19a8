#pragma once
// The mouse pointer's lock and visibility, as game code asks for them. Headless runs only keep
// the state; the windowed front-end applies it to the window. On a touch device neither has a
// visible effect.
namespace engine {

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
public:
    static CursorLockMode lockState() { return state().lockState; }
    static void SetLockState(CursorLockMode mode) { state().lockState = mode; }
    static bool visible() { return state().visible; }
    static void SetVisible(bool value) { state().visible = value; }
    static void Reset() { state() = State{}; }

private:
    struct State {
        CursorLockMode lockState = CursorLockMode::None;
        bool visible = true;
    };
    static State& state() {
        static State s;
        return s;
    }
};

} // namespace engine

#pragma once
// The size of the game's screen in pixels. Headless runs keep the default, so user-interface
// pixels equal canvas pixels; the windowed front-end sets the window's drawable size.
namespace engine {

class Screen {
public:
    static int width() { return state().width; }
    static int height() { return state().height; }
    static void SetSize(int width, int height) {
        state().width = width > 0 ? width : 1;
        state().height = height > 0 ? height : 1;
    }
    static void Reset() { state() = State{}; }

private:
    struct State {
        int width = 1280;
        int height = 720;
    };
    static State& state() {
        static State s;
        return s;
    }
};

} // namespace engine

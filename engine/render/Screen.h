#pragma once
// The size in pixels of the picture being drawn. The window sets it each frame; headless runs
// keep the default.
namespace engine {

struct Screen {
    static int width() { return state().width; }
    static int height() { return state().height; }
    static void SetSize(int w, int h) {
        state().width = w > 0 ? w : 1;
        state().height = h > 0 ? h : 1;
    }

private:
    struct State {
        int width = 1280, height = 720;
    };
    static State& state() {
        static State s;
        return s;
    }
};

} // namespace engine

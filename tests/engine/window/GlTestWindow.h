#pragma once
// A hidden window and a renderer drawing into an off-screen picture, for tests that look at
// pixels: on the display when there is one, else through SDL's off-screen driver (Mesa's
// software renderer), so no X server is needed.
#include "engine/input/Screen.h"
#include "engine/render/Image.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace enginetest {

inline bool OpenHiddenWindow(engine::Window& window, std::string& why) {
    // A hint, not the environment: child processes of the same test binary keep their display.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::WindowConfig config;
    config.title = "test";
    config.width = 320;
    config.height = 180;
    config.hidden = true;
    config.vsync = false;
    return window.Open(config, why);
}

class GlSceneTest : public ::testing::Test {
protected:
    static constexpr int W = 320, H = 180;

    void SetUp() override {
        std::string why;
        if (!OpenHiddenWindow(window, why))
            GTEST_SKIP() << "no display, and SDL's off-screen driver cannot make a GL context: " << why;
        engine::Screen::SetSize(W, H);
        d = std::make_unique<engine::HeadlessDriver>(1.f / 60.f);
        renderer = d->world().AddSystem<engine::GlRenderer>(window);
        ASSERT_TRUE(renderer->Init(why)) << why;
        ASSERT_TRUE(renderer->SetOffscreenTarget(W, H, why)) << why;
    }
    void TearDown() override {
        BeforeWorldGoes();
        d.reset();
        engine::Screen::Reset();
    }
    // Drawers made by a test go here, before the world and its renderer.
    virtual void BeforeWorldGoes() {}

    engine::Image Draw(int frames = 1) {
        d->Frames(frames);
        return renderer->ReadPixels();
    }

    engine::Window window;
    std::unique_ptr<engine::HeadlessDriver> d;
    engine::GlRenderer* renderer = nullptr;
};

// The pixel at x, y in screen space (origin bottom-left) of a picture read top row first.
inline engine::Rgba8 PixelUp(const engine::Image& img, int x, int y) {
    return img.At(x, img.height - 1 - y);
}

inline int ChannelGap(engine::Rgba8 a, engine::Rgba8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

} // namespace enginetest

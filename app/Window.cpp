#include "Window.h"

#include "GameHost.h"
#include "engine/core/Application.h"
#include "engine/render/Png.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace app {

namespace {
constexpr double MaxFrameTime = 1.0 / 3.0;
constexpr double TargetFrameTime = 1.0 / 60.0;
} // namespace

int RunWindow(const Options& options) {
    using namespace engine;
    const bool screenshot = !options.screenshot.empty();

    // The window comes first: without one nothing of the game is started or saved.
    engine::Window window;
    WindowConfig config;
    config.title = "Lumbo";
    config.width = options.width;
    config.height = options.height;
    config.hidden = screenshot;
    config.vsync = !screenshot;
    std::string error;
    if (!window.Open(config, error)) {
        std::fprintf(stderr, "lumbo: %s\n", error.c_str());
        return 2;
    }

    // Declared after the window so the world (and the renderer's GL objects) go first.
    GameHost host(options);
    World& world = host.world();
    auto* renderer = world.AddSystem<GlRenderer>(window);
    if (!renderer->Init(error) ||
        (screenshot && !renderer->SetOffscreenTarget(options.width, options.height, error))) {
        std::fprintf(stderr, "lumbo: cannot draw with OpenGL: %s\n", error.c_str());
        return 2;
    }
    if (!host.Boot(error)) {
        std::fprintf(stderr, "%s\n",
                     error.empty() ? "lumbo: the first scene could not be loaded" : error.c_str());
        return 2;
    }

    const int64_t frames =
        screenshot ? std::max<int64_t>(options.frames.value_or(1), 1) : options.frames.value_or(-1);
    double last = engine::Window::Now();
    for (int64_t frame = 0; frames < 0 || frame < frames; ++frame) {
        window.PollEvents();
        if (window.closeRequested() || Application::quitRequested()) break;
        double dt = options.dt;
        if (!screenshot) {
            double now = engine::Window::Now();
            dt = std::min(now - last, MaxFrameTime);
            last = now;
        }
        world.Step(static_cast<float>(dt));
        if (screenshot) continue;
        window.SwapBuffers();
        // Without a working swap interval (some virtual displays) keep to about 60 frames a second.
        double spent = engine::Window::Now() - last;
        if (spent < TargetFrameTime - 0.002)
            SDL_Delay(static_cast<Uint32>((TargetFrameTime - spent) * 1000.0));
    }

    if (screenshot) {
        Image picture = renderer->ReadPixels();
        if (!WritePngFile(options.screenshot, picture, &error)) {
            std::fprintf(stderr, "lumbo: cannot write '%s': %s\n", options.screenshot.c_str(), error.c_str());
            return 1;
        }
    }
    // Leaving the scope tears the world down with its disable and destroy calls: the game saves.
    return 0;
}

} // namespace app

#include "Window.h"

#include "GameHost.h"
#include "SimScript.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/platform/CloudSave.h"
#include "engine/platform/RealtimeDatabase.h"
#include "engine/render/Png.h"
#include "engine/window/GlRenderer.h"
#include "engine/window/ParticleDrawer.h"
#include "engine/window/SdlAudioBackend.h"
#include "engine/window/SdlInput.h"
#include "engine/window/UiDrawer.h"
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
    // Play never waits for the disk: a cloud commit answers once its file is written. A
    // screenshot keeps the simulator's fixed answer frames, so it shows the same moment every time.
    if (auto* cloud = world.FindSystem<CloudSave>()) cloud->SetAnswerWhenWritten(!screenshot);
    if (auto* db = world.FindSystem<RealtimeDatabase>()) db->SetAnswerWhenWritten(!screenshot);
    // The transcript goes out as it is written, as the simulator's does, so hours of play keep
    // memory flat.
    world.transcript().SetSink([](const std::string& line) { std::printf("%s\n", line.c_str()); });
    world.transcript().SetKeepLines(false);
    auto* renderer = world.AddSystem<GlRenderer>(window);
    // Declared after the host: they leave the renderer before the world goes.
    ParticleDrawer particles(world, *renderer);
    UiDrawer ui(world, *renderer);
    if (!renderer->Init(error) || !particles.Init(error) || !ui.Init(error) ||
        (screenshot && !renderer->SetOffscreenTarget(options.width, options.height, error))) {
        std::fprintf(stderr, "lumbo: cannot draw with OpenGL: %s\n", error.c_str());
        return 2;
    }
    // On a phone the mouse plays a finger, so the on-screen controls work as they would there.
    SdlInput input(window, Application::IsMobile());
    // Screenshots are silent; play opens the sound device, or goes on silent without one.
    if (!screenshot) {
        std::string soundError;
        if (auto sound = SdlAudioBackend::Open(soundError))
            world.AddSystem<AudioSystem>(world, std::move(sound));
        else
            Log::Warning(soundError + "; playing without sound");
    }
    world.GetSystem<AudioSystem>();

    // The UI lays out for the size it is drawn at, from the first frame on.
    auto targetSize = [&] {
        int w = options.width, h = options.height;
        if (!screenshot) window.DrawableSize(w, h);
        Screen::SetSize(w, h);
    };
    targetSize();
    // A replay script drives the window as it drives the simulator (screenshots of a state).
    SimScript script;
    host.RegisterScriptCommands(script);
    if (!options.script.empty() && !script.Load(options.script, error)) {
        std::fprintf(stderr, "lumbo: %s\n", error.c_str());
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
    int refused = 0;
    for (int64_t frame = 0; frames < 0 || frame < frames; ++frame) {
        window.PollEvents();
        if (window.closeRequested() || Application::quitRequested()) break;
        double dt = options.dt;
        if (!screenshot) {
            double now = engine::Window::Now();
            dt = std::min(now - last, MaxFrameTime);
            last = now;
        }
        targetSize();
        script.RunDue(world.time().time, [&refused](const std::string& e) {
            ++refused;
            Log::Warning("script: " + e);
        });
        world.Step(static_cast<float>(dt));
        input.ApplyCursor();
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
    // A screenshot of a script that went wrong shows the wrong state: say so as the simulator does.
    if (refused > 0) {
        std::fprintf(stderr, "lumbo: %d script line(s) could not run\n", refused);
        return 1;
    }
    // Leaving the scope tears the world down with its disable and destroy calls: the game saves.
    return 0;
}

} // namespace app

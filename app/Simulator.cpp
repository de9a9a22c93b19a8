/*
 * Plays the game for a set number of fixed-length frames, with the clock driven by game time. The
 * script is loaded first, then the first scene is booted, and each frame runs the due script steps
 * before the world advances. Log messages and script reports go into the world's transcript, which
 * is printed to stdout as it is written, while failures also reach stderr. The result is 2 when
 * the script or scene cannot be loaded, 1 when a script line failed, and 0 otherwise.
 */
#include "Simulator.h"

#include "GameHost.h"
#include "SimScript.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace app {

namespace {
// The simulator's wall clock starts at a fixed moment and moves with game time, so two runs
// with the same inputs print the same dates.
constexpr int64_t SimEpochMillis = 1767225600000; // 2026-01-01 00:00 UTC
constexpr int SimUtcOffsetMinutes = 7 * 60;       // Western Indonesia time
} // namespace

int RunSimulator(const Options& options) {
    using namespace engine;
    Log::SetPrintToStderr(options.verbose);
    // Errors of the save store and the data folder reach the player even without --verbose.
    struct StoreErrors {
        // Stays -1 in verbose mode, where no listener is added because the log already goes to
        // stderr. The destructor covers each return path, and since this object is declared before
        // the host, it outlives the host and still hears errors from its teardown.
        int id = -1;
        ~StoreErrors() {
            if (id >= 0) Log::RemoveListener(id);
        }
    } storeErrors;
    if (!options.verbose)
        storeErrors.id = Log::AddListener([](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error &&
                (message.starts_with("PrefStore:") || message.starts_with("Cannot create the data folder")))
                std::fprintf(stderr, "lumbo: %s\n", message.c_str());
        });

    auto hostOwner = std::make_unique<GameHost>(options);
    GameHost& host = *hostOwner;
    World& world = host.world();
    // Game time is in seconds, so 1.5 becomes the start moment plus 1500 milliseconds.
    Clock::SetSource(
        [&world] { return SimEpochMillis + static_cast<int64_t>(std::llround(world.time().time * 1000)); });
    Clock::SetUtcOffsetMinutes(SimUtcOffsetMinutes);
    world.transcript().SetSink([](const std::string& line) { std::printf("%s\n", line.c_str()); });
    world.transcript().SetKeepLines(false); // printed as written; a long run stays flat in memory
    int logListener =
        Log::AddListener([&world](const std::string& message, const std::string&, LogType type) {
            world.transcript().Add(world.time().time,
                                   std::string("log ") + Log::TypeLabel(type) + ": " + message);
        });

    SimScript script;
    // Must come before Load, which refuses names that are not registered. Loading before Boot lets
    // a bad script end the run before a scene is started.
    host.RegisterScriptCommands(script);
    if (!options.script.empty()) {
        std::string error;
        if (!script.Load(options.script, error)) {
            std::fprintf(stderr, "lumbo: %s\n", error.c_str());
            Log::RemoveListener(logListener);
            world.transcript().SetSink(nullptr);
            return 2;
        }
    }

    std::string error;
    if (!host.Boot(error)) {
        std::fprintf(stderr, "%s\n",
                     error.empty() ? "lumbo: the first scene could not be loaded" : error.c_str());
        Log::RemoveListener(logListener);
        world.transcript().SetSink(nullptr);
        return 2;
    }

    // An explicit frame count wins over seconds. Otherwise a part frame counts as a whole one: 1
    // second at 0.3 per frame is 3.33, so 4 frames. The subtraction keeps a rounding error just
    // above a whole number from adding a frame.
    const int64_t frames =
        options.frames ? *options.frames
                       : static_cast<int64_t>(std::ceil(options.seconds.value_or(30.0) / options.dt - 1e-9));
    const float dt = static_cast<float>(options.dt);
    int refused = 0;
    for (int64_t i = 0; i < frames && !Application::quitRequested(); ++i) {
        script.RunDue(
            world.time().time,
            [&](const std::string& e) {
                // Counts plain steps that were refused and "!" steps that ran; either kind makes
                // the exit status 1.
                ++refused;
                world.transcript().Add(world.time().time, e);
                std::fprintf(stderr, "lumbo: %s\n", e.c_str());
            },
            [&](const std::string& e) { world.transcript().Add(world.time().time, e); });
        world.Step(dt);
    }
    world.transcript().Add(world.time().time, "sim-end frames " + std::to_string(world.time().frameCount));
    // Taken while the host and its scenes still exist, and before the teardown can change what is
    // saved.
    std::string hash = host.StateHashHex();
    // The teardown saves as the game does on quit; the transcript ends before it.
    Log::RemoveListener(logListener);
    world.transcript().SetSink(nullptr);
    hostOwner.reset();
    Clock::SetSource(nullptr);
    // Printed directly, since the transcript's sink is already gone.
    std::printf("state-hash: %s\n", hash.c_str());
    std::fflush(stdout);
    if (refused > 0) {
        std::fprintf(stderr, "lumbo: %d script line(s) could not run\n", refused);
        return 1;
    }
    return 0;
}

} // namespace app

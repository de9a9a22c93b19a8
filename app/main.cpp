#include "CommandLine.h"
#include "GameHost.h"
#include "SimScript.h"
#include "Simulator.h"
#include "engine/core/Application.h"

#include <cstdio>
#include <string>
#include <vector>

#ifdef LUMBO_HAS_WINDOW
namespace app {
int RunWindow(const Options& options);
}
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& o = parsed.options;
    if (o.command == app::Command::Sim || o.command == app::Command::Play) {
        // An unusable data folder would make a run that saves nothing: refuse it up front.
        std::string note;
        const std::string dir = app::ResolveDataDir(o.dataDir, note);
        if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
        // The window makes it only once it has a display, so there it is only checked.
        if (std::string error = app::CheckDataDir(dir, o.command == app::Command::Sim); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    switch (o.command) {
    case app::Command::Help:
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    case app::Command::Commands: {
        // The table the script reader checks each line against.
        engine::World world;
        app::SimScript script;
        app::GameHost::RegisterCommands(script, world);
        std::fputs(script.CommandList().c_str(), stdout);
        return 0;
    }
    case app::Command::Version:
        std::printf("lumbo %s\n", engine::Application::version().c_str());
        return 0;
    case app::Command::Sim:
        return app::RunSimulator(o);
    case app::Command::Play:
#ifdef LUMBO_HAS_WINDOW
        return app::RunWindow(o);
#else
        std::fprintf(stderr, "lumbo: this build has no window; use 'lumbo sim'\n");
        return 2;
#endif
    }
    return 0;
}

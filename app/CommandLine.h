#pragma once
// Parsing of the lumbo command line. Errors are one line; the caller exits with status 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Command { Play, Sim, Help, Version, Commands };

struct Options {
    Command command = Command::Play;
    uint64_t seed = 1;
    std::optional<double> seconds;
    std::optional<int64_t> frames;
    double dt = 1.0 / 60.0;
    std::string dataDir;
    std::string cloud = "signed-in";
    std::string script;
    std::string scene;
    std::string platform = "desktop";
    bool offline = false;
    bool verbose = false;
    // Windowed only.
    std::string screenshot;
    int width = 1280, height = 720;
};

struct ParseResult {
    Options options;
    std::string error; // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();
// The data folder: the option, else $XDG_DATA_HOME/lumbo (only when absolute, as the XDG rules
// say), else ~/.local/share/lumbo, else ./lumbo-data.
std::string ResolveDataDir(const std::string& option);
// The same; `note` says where saves go when neither XDG_DATA_HOME nor HOME can tell.
std::string ResolveDataDir(const std::string& option, std::string& note);
// "" when `dir` can hold the saves, else one line saying why not. With `make` a missing folder
// is made now; without, only the nearest folder that exists is checked.
std::string CheckDataDir(const std::string& dir, bool make = true);

// Limits of the numbers on the command line and in scripts.
inline constexpr double MaxGameSeconds = 1e7;
inline constexpr double MinFrameStep = 1e-4;
inline constexpr double MaxFrameStep = 1;

} // namespace app

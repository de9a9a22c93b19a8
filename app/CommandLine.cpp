/*
 * Turns the command line into Options and finds and checks the folder for the saves.
 * ParseCommandLine reads the arguments from left to right, checks each value as it meets it, and
 * leaves the checks that need several options until the end. ResolveDataDir then picks a folder by
 * name alone, and CheckDataDir looks at the disk, with or without making the folder. Both the
 * parser's error and the folder check use an empty string for success and one line of text for
 * failure.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace app {

namespace {
// A finite decimal number; "inf", "nan", hex forms and overflowing values are not numbers here.
bool parseDouble(const std::string& s, double& out) {
    // The character filter keeps out the words and hex forms that strtod itself would accept, and
    // leading blanks too. It still lets through "1e" or "1-2", which the end check below refuses
    // because strtod stops early. "1e999" is read to its end but comes back infinite, so isfinite
    // refuses it.
    if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}
template <class T> bool parseInt(const std::string& s, T& out) {
    // from_chars must use up the whole text: "12x" stops at the x and is refused. It takes no
    // leading plus sign or blank, and no minus for an unsigned type, so "--seed -1" fails. A
    // number too large for T gives an error code, not a wrapped value.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
} // namespace

// The defaults quoted here are plain text that repeats the initial values in Options, such as seed
// 1 and 1280x720, so both places have to change together.
std::string HelpText() {
    return "usage: lumbo [play] [options]     play in a window\n"
           "       lumbo sim [options]        run headless and print a transcript\n"
           "       lumbo sim --commands       list the script commands and their arguments\n"
           "       lumbo --version | --help\n"
           "\n"
           "keys in the window:\n"
           "  WASD or arrows       walk              mouse        look (while the pointer is locked)\n"
           "  O                    free or lock the pointer (a free pointer clicks the buttons)\n"
           "  1 to 9               the buttons at the top left: storage, market, missions, fish shop,\n"
           "                       pond shop, settings, other, season pass, wardrobe\n"
           "  E                    use what is in front of you (the interaction button)\n"
           "  Space                jump              Shift        sprint\n"
           "  V                    first or third person         F    throw a rock (once unlocked)\n"
           "  C                    near or far view on the boat and the bike\n"
           "  B                    the bike's wardrobe while riding\n"
           "  Escape               close the open screen\n"
           "\n"
           "options:\n"
           "  --data-dir DIR       where saves live (default $XDG_DATA_HOME/lumbo or ~/.local/share/lumbo)\n"
           "  --cloud MODE         cloud save: signed-in (default), signed-out, offline, failing\n"
           "  --platform NAME      desktop (default) or android (touch controls shown)\n"
           "  --offline            no internet connection\n"
           "  --scene NAME         start in this scene instead of the boot scene\n"
           "  --seed N             random seed (default 1)\n"
           "  --script FILE        timed inputs to replay (in the window too)\n"
           "                       (a line that is refused makes the run exit with status 1)\n"
           "sim only:\n"
           "  --seconds S          game seconds to run (default 30)\n"
           "  --frames N           frames to run instead of seconds\n"
           "  --dt S               frame time in seconds (default 1/60)\n"
           "  --verbose            also print log lines to stderr\n"
           "  --commands           list the script commands (see README, \"On foot\")\n"
           "play only:\n"
           "  --screenshot FILE    render --frames N frames, write a PNG and quit\n"
           "  --size WxH           window size (default 1280x720)\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    std::size_t i = 0;
    // The mode word counts only as the first argument. In "--seed 3 sim" the last word reaches the
    // option loop and is refused as unknown. Without a mode word the command stays Play.
    if (!args.empty()) {
        if (args[0] == "sim") {
            o.command = Command::Sim;
            i = 1;
        } else if (args[0] == "play") {
            i = 1;
        }
    }
    // Returns a copy of the result with the options read so far still in it, so error has to be
    // looked at before options are used.
    auto fail = [&](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop's own step then goes past it. The next argument is
        // taken as it stands, even with a leading dash: "--seconds -5" reaches the range check and
        // is refused there.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Parsing goes on after this, so a bad option later in the line still gives an error. Of
        // --help, --commands and --version, the last one given decides the command.
        if (a == "--help" || a == "-h") {
            o.command = Command::Help;
        } else if (a == "--commands") {
            o.command = Command::Commands;
        } else if (a == "--version") {
            o.command = Command::Version;
        } else if (a == "--seed") {
            if (!value(v) || !parseInt(v, o.seed)) return fail("lumbo: --seed needs a whole number");
        } else if (a == "--seconds") {
            double s;
            if (!value(v) || !parseDouble(v, s) || s < 0 || s > MaxGameSeconds)
                return fail("lumbo: --seconds needs a number of seconds from 0 to 10000000");
            o.seconds = s;
        } else if (a == "--frames") {
            int64_t n;
            if (!value(v) || !parseInt(v, n) || n < 0 ||
                n > static_cast<int64_t>(MaxGameSeconds / MinFrameStep))
                return fail("lumbo: --frames needs a whole number from 0 to 100000000000");
            o.frames = n;
        } else if (a == "--dt") {
            if (!value(v) || !parseDouble(v, o.dt) || o.dt < MinFrameStep || o.dt > MaxFrameStep)
                return fail("lumbo: --dt needs a frame time from 0.0001 to 1 second");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("lumbo: --data-dir needs a folder");
        } else if (a == "--cloud") {
            if (!value(o.cloud)) return fail("lumbo: --cloud needs a mode");
            if (o.cloud != "signed-in" && o.cloud != "signed-out" && o.cloud != "offline" &&
                o.cloud != "failing")
                return fail("lumbo: unknown cloud mode '" + o.cloud +
                            "' (signed-in, signed-out, offline, failing)");
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return fail("lumbo: --script needs a file");
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return fail("lumbo: --scene needs a scene name");
        } else if (a == "--platform") {
            if (!value(o.platform)) return fail("lumbo: --platform needs a name");
            if (o.platform != "desktop" && o.platform != "android")
                return fail("lumbo: unknown platform '" + o.platform + "' (desktop, android)");
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("lumbo: --screenshot needs a file");
        } else if (a == "--size") {
            auto x = v.find('x');
            if (!value(v) || (x = v.find('x')) == std::string::npos || !parseInt(v.substr(0, x), o.width) ||
                !parseInt(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64)
                return fail("lumbo: --size needs WIDTHxHEIGHT");
        } else {
            return fail("lumbo: unknown option '" + a + "' (see lumbo --help)");
        }
    }
    // These checks wait until all arguments are read, because --dt may come after --frames.
    if (o.seconds && o.frames) return fail("lumbo: give --seconds or --frames, not both");
    // The range check on --frames alone is not enough, since the game time depends on the step:
    // 1000000000 frames at 1/60 second make about 16.7 million seconds and are refused, while at
    // 0.001 they make 1 million and pass.
    if (o.frames && static_cast<double>(*o.frames) * o.dt > MaxGameSeconds)
        return fail("lumbo: --frames times --dt is more than 10000000 game seconds");
    if (!o.script.empty()) {
        std::error_code ec;
        // Only a folder is refused here; a path that does not exist passes. The error code
        // overload keeps the test from throwing.
        if (std::filesystem::is_directory(o.script, ec))
            return fail("lumbo: --script '" + o.script + "' is a folder, not a file");
    }
    return r;
}

std::string ResolveDataDir(const std::string& option) {
    std::string note;
    return ResolveDataDir(option, note);
}

std::string ResolveDataDir(const std::string& option, std::string& note) {
    note.clear();
    if (!option.empty()) return option;
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') return std::string(x) + "/lumbo";
    // Reached also when XDG_DATA_HOME is set but relative. HOME need only be non-empty: "/home/u"
    // gives "/home/u/.local/share/lumbo".
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/lumbo";
    std::error_code ec;
    // The absolute path is only for the note, so that the user can find the saves. The returned
    // path stays relative and follows the working directory of the process. If the absolute path
    // cannot be worked out, the note shows the relative one.
    const auto here = std::filesystem::absolute("lumbo-data", ec);
    const std::string where = ec ? std::string("./lumbo-data") : here.string();
    note = "lumbo: neither XDG_DATA_HOME nor HOME is set; saves go to '" + where + "'";
    return "./lumbo-data";
}

// What is in the way of the saves inside a usable data folder: a run would save nothing there
// (the records only in memory, or every cloud copy refused) and lose the session on quit.
static std::string checkSaves(const std::string& dir) {
    namespace fs = std::filesystem;
    // With an error code these file tests answer false instead of throwing. A missing prefs.db or
    // cloud entry passes, so a new folder raises no complaint.
    std::error_code ec;
    const std::string prefs = (fs::path(dir) / "prefs.db").string();
    if (fs::exists(prefs, ec) && !fs::is_regular_file(prefs, ec))
        return "lumbo: the save file '" + prefs + "' is not a file, so nothing could be saved; move it away";
    if (fs::is_regular_file(prefs, ec) && ::access(prefs.c_str(), R_OK | W_OK) != 0)
        return "lumbo: the save file '" + prefs + "' cannot be read and written, so nothing could be saved";
    const std::string cloud = (fs::path(dir) / "cloud").string();
    if (fs::exists(cloud, ec) && !fs::is_directory(cloud, ec))
        return "lumbo: the cloud save folder '" + cloud +
               "' is not a folder, so no cloud copy could be saved; move it away";
    return "";
}

// The checks run from the outside in: dir itself, the saves already in it, then whether it can be
// made or written to. With make false nothing on disk is changed.
std::string CheckDataDir(const std::string& dir, bool make) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec))
        return "lumbo: the data folder '" + dir + "' is not a folder";
    if (fs::is_directory(dir, ec))
        if (std::string saves = checkSaves(dir); !saves.empty()) return saves;
    if (!make) {
        // Climbs to the nearest path that exists: for "/home/u/a/b" with only "/home/u" present,
        // that is the folder tested. The path is made absolute first so that a relative one has
        // parents to climb. At the root the parent equals the path itself, which ends the loop.
        fs::path existing = fs::absolute(dir, ec);
        while (!existing.empty() && !fs::exists(existing, ec) && existing != existing.parent_path())
            existing = existing.parent_path();
        if (!fs::is_directory(existing, ec)) return "lumbo: the data folder '" + dir + "' is under a file";
        // Making an entry in a folder needs both write and search permission on it.
        if (::access(existing.c_str(), W_OK | X_OK) != 0)
            return "lumbo: the data folder '" + dir + "' cannot be made: '" + existing.string() +
                   "' is not writable";
        return "";
    }
    // A folder that is already there is not an error for create_directories, so repeated runs
    // pass.
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec))
        return "lumbo: cannot make the data folder '" + dir +
               "': " + (ec ? ec.message() : std::string("not a folder"));
    // Writable for real: permission bits alone do not say so (a read-only mount, another owner).
    const std::string probe = dir + "/.lumbo-write-test-" + std::to_string(::getpid());
    // The temporary stream closes at the end of this statement, before the file is removed. The
    // process id in the name keeps two runs that check the same folder from sharing a probe file.
    bool writable = static_cast<bool>(std::ofstream(probe) << "x");
    fs::remove(probe, ec);
    if (!writable || ::access(dir.c_str(), W_OK | X_OK) != 0)
        return "lumbo: the data folder '" + dir + "' is not writable";
    return "";
}

} // namespace app

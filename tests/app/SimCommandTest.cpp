// Runs the real lumbo binary.
#include "LumboProcess.h"
#include "app/CommandLine.h"
#include "app/SimScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using RunResult = apptest::SimRun;
RunResult run(const std::string& args) {
    return apptest::lumbo(args);
}

// mkdtemp replaces the six X characters in place, so the template must be a writable local array
// and not a string literal. The result points into that array and is copied into the returned
// string before the array goes away. The caller removes the folder.
std::string tempDir() {
    char tmpl[] = "/tmp/lumbo-sim-XXXXXX";
    return mkdtemp(tmpl);
}

} // namespace

// Each run gets its own new folder. With a shared one the second run would start from the records
// saved by the first, and the transcripts would have no reason to match.
TEST(SimCommand, SameSeedGivesTheSameTranscriptAndHash) {
    std::string a = tempDir(), b = tempDir();
    RunResult first = run("sim --seed 1 --seconds 30 --data-dir " + a);
    RunResult second = run("sim --seed 1 --seconds 30 --data-dir " + b);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    auto pos = first.out.rfind("state-hash: ");
    ASSERT_NE(pos, std::string::npos);
    // The tail must be the label (12 characters), a hash of 16 characters and one newline, 29 in
    // all. This also proves that the hash is the last line of the output.
    EXPECT_EQ(first.out.size() - pos, std::string("state-hash: ").size() + 16 + 1);
    std::filesystem::remove_all(a);
    std::filesystem::remove_all(b);
}

TEST(SimCommand, BadCommandLinesExitWithStatusTwo) {
    for (const char* args :
         {"sim --bogus", "sim --seed x", "sim --dt 0", "sim --seconds -1", "sim --cloud maybe",
          "sim --frames 3 --seconds 2", "sim --script /nonexistent/file", "sim --scene Nowhere"}) {
        EXPECT_EQ(run(args).status, 2) << args;
    }
    // An exact comparison: the version line must be the whole output.
    EXPECT_EQ(run("--version").out, std::string("lumbo ") + LUMBO_VERSION + "\n");
    EXPECT_NE(run("--help").out.find("lumbo sim"), std::string::npos);
}

// Parse only loads the steps; RunDue runs those whose time has come. The handler records its first
// argument, so the order of calls can be read from the list.
TEST(SimScript, ParsesTimedStepsAndRefusesUnknownCommands) {
    app::SimScript s;
    std::vector<std::string> seen;
    s.Register("press", "BUTTON", [&](const std::vector<std::string>& a, std::string&) {
        seen.push_back(a[0]);
        return true;
    });
    std::string err;
    // The text mixes a comment line, steps out of time order, a quoted argument with a space, a
    // trailing comment and a blank line. All of them must be accepted.
    ASSERT_TRUE(s.Parse("# replay\n2.5 press \"Oke Sip\"\n1 press Batal  # first\n\n", err)) << err;
    // The limit is inclusive: the step at 1 runs at time 1.0 although it is written after the one
    // at 2.5, which is not due yet.
    s.RunDue(1.0, [](const std::string&) {});
    EXPECT_EQ(seen, (std::vector<std::string>{"Batal"}));
    // Only the step at 2.5 is added now. "Batal" does not appear again, so a step runs once.
    s.RunDue(3.0, [](const std::string&) {});
    EXPECT_EQ(seen, (std::vector<std::string>{"Batal", "Oke Sip"}));
    EXPECT_TRUE(s.Finished());
    // Three refusals follow: an unknown command, a time that is not a number, and a command
    // without its required argument. The first must also name its line, counted from 1.
    EXPECT_FALSE(s.Parse("1 fly away", err));
    EXPECT_NE(err.find("line 1"), std::string::npos);
    EXPECT_FALSE(s.Parse("soon press Oke", err));
    EXPECT_FALSE(s.Parse("1 press", err));
}

namespace {
// Writes the text to script.txt in the given folder, replacing an earlier one, and returns the
// path for --script. The file is closed before returning so that the buffered text is on disk when
// the binary reads it.
std::string writeScript(const std::string& dir, const std::string& text) {
    std::string path = dir + "/script.txt";
    FILE* f = fopen(path.c_str(), "w");
    fputs(text.c_str(), f);
    fclose(f);
    return path;
}
} // namespace

TEST(SimCommand, AScriptShowsAPopupAndPressesItsButton) {
    std::string dir = tempDir();
    RunResult r = run("sim --seconds 3 --data-dir " + dir + " --script " +
                      writeScript(dir, "1 popup \"Tes\" \"Halo dunia\" Lanjut Batal\n2 press Lanjut\n"));
    EXPECT_NE(r.out.find("popup Popup_TextOnly_Button \"Tes\" \"Halo dunia\" [Lanjut] [Batal]"),
              std::string::npos)
        << r.out;
    auto press = r.out.find("press Lanjut");
    ASSERT_NE(press, std::string::npos);
    // The search starts at the press, so the action has to come after it. The other button's
    // action must not appear anywhere.
    EXPECT_NE(r.out.find("popup-action Lanjut", press), std::string::npos);
    EXPECT_EQ(r.out.find("popup-action Batal"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(SimCommand, AScriptChangesMapsAndBackKeepingMessages) {
    // A start needs about ten seconds to reach the map, so the script begins at 13. The request
    // for Kota at 15 falls one second after the one for Kampung, while that change is still
    // running.
    std::string dir = tempDir();
    RunResult r = run("sim --seconds 30 --data-dir " + dir + " --script " +
                      writeScript(dir, "13 send LumboPos\n14 loadmap Kampung\n15 loadmap Kota\n"
                                       "21 loadmap Lumbo\n28 messages\n"));
    auto kampung = r.out.find("scene-load Kampung");
    // Searching from the Kampung line skips the scene-load Lumbo of the start itself, so this
    // finds the return trip only.
    auto back = r.out.find("scene-load Lumbo", kampung);
    ASSERT_NE(kampung, std::string::npos) << r.out;
    ASSERT_NE(back, std::string::npos);
    EXPECT_EQ(r.out.find("scene-load Kota"), std::string::npos); // a second change while one runs is ignored
    EXPECT_NE(r.out.find("transition-end Lumbo"), std::string::npos);
    // The carried messages, in key order (the gift boxes of each map left come first).
    const auto messages = r.out.find("] messages ");
    ASSERT_NE(messages, std::string::npos) << r.out;
    // The search is cut down to the one messages line, because the name could also occur elsewhere
    // in the transcript.
    EXPECT_NE(r.out.substr(messages, r.out.find('\n', messages) - messages).find(" LumboPos"),
              std::string::npos);
    std::filesystem::remove_all(dir);
}

namespace {
// Runs lumbo with stderr kept apart: status, stdout, stderr.
struct Split {
    // Stays -1 when the process could not be started or did not exit normally, so it matches none
    // of the statuses the tests expect.
    int status = -1;
    std::string out, err;
};
// popen delivers one stream only, so stdout comes through the pipe and stderr goes to a file. That
// file lies in a temporary folder of its own and leaves the data folder under test untouched. The
// arguments pass through the shell.
Split runSplit(const std::string& args) {
    const std::string folder = tempDir();
    const std::string errFile = folder + "/stderr";
    Split s;
    FILE* p = popen((std::string(LUMBO_BINARY) + " " + args + " 2>" + errFile).c_str(), "r");
    if (!p) return s;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        s.out.append(buf, n);
    // pclose waits for the process to end. It has to come before the file is read, or the end of
    // stderr could be missing.
    const int st = pclose(p);
    s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream f(errFile);
    s.err.assign(std::istreambuf_iterator<char>(f), {});
    std::filesystem::remove_all(folder);
    return s;
}
} // namespace

TEST(SimCommand, BadNumbersAndFoldersAreOneLineAndStatusTwo) {
    const std::string dir = tempDir();
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before any run starts. The same holds for the two script files below.
    std::ofstream(dir + "/file") << "x";
    std::filesystem::create_directories(dir + "/folder");
    std::ofstream(dir + "/bad-time") << "inf note x\n";
    std::ofstream(dir + "/huge-time") << "1e99 note x\n";
    // Words such as inf and nan, and hexadecimal 0x10, are forms the standard number parsers
    // accept, so they need a refusal of their own. The frame case with --dt 0.1 looks small per
    // step but asks for 20,000,000 simulated seconds. The folder cases name a file, a path beneath
    // a file, and a place where no folder can be made.
    for (const std::string& args : std::vector<std::string>{
             "sim --seconds inf", "sim --seconds nan", "sim --seconds 1e99", "sim --seconds 0x10",
             "sim --dt 0.00001", "sim --dt nan", "sim --dt inf", "sim --dt 2", "sim --frames 1000000000000",
             "sim --frames 200000000 --dt 0.1", "sim --script " + dir + "/folder",
             "sim --script " + dir + "/bad-time", "sim --script " + dir + "/huge-time",
             "sim --data-dir " + dir + "/file", "sim --data-dir " + dir + "/file/under",
             "sim --data-dir /proc/lumbo-data"}) {
        SCOPED_TRACE(args);
        // Cases about other options get a usable data folder here, so that their refusal comes
        // from the option under test. Cases that name a data folder keep their own.
        Split r = runSplit(args +
                           (args.find("--data-dir") == std::string::npos ? " --data-dir " + dir + "/d" : ""));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // One newline in stderr means one line of message: neither silence nor a list of follow-up
        // errors.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // The counterpart to the refused 0.00001: a step of 0.0001 is still accepted, so the lower
    // limit lies between the two or exactly on this value.
    EXPECT_EQ(runSplit("sim --frames 3 --dt 0.0001 --data-dir " + dir + "/d").status, 0);
    std::filesystem::remove_all(dir);
}

TEST(SimCommand, StoreErrorsReachStderrWithoutVerbose) {
    const std::string dir = tempDir();
    std::ofstream(dir + "/prefs.db") << std::string(8192, '\x01'); // no database: moved aside
    Split r = runSplit("sim --frames 2 --data-dir " + dir);
    // Unreadable content in prefs.db is reported but does not stop the run. A folder in its place
    // does, as the next test shows.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("PrefStore: the preferences file"), std::string::npos) << r.err;
    std::filesystem::remove_all(dir);
}

// A save file or cloud folder that cannot be used would make a session that is lost on quit:
// the run stops at start, says why in one line, and exits with status 2; in the window too.
TEST(SimCommand, ASaveFileOrCloudFolderInTheWayStopsTheStart) {
    // One obstacle: make puts it into a new folder, and says is the part of the message that must
    // name it. The lambdas capture nothing, which is what lets them convert to a plain function
    // pointer.
    struct Case {
        const char* what;
        void (*make)(const std::string& dir);
        const char* says;
    };
    const Case cases[] = {
        {"prefs.db is a folder",
         [](const std::string& d) { std::filesystem::create_directories(d + "/prefs.db"); },
         "prefs.db' is not a file"},
        {"cloud is a file", [](const std::string& d) { std::ofstream(d + "/cloud") << "x"; },
         "cloud' is not a folder"},
    };
    for (const Case& c : cases) {
        // Each command gets a new folder with the obstacle built again, so the second does not
        // depend on what the first left behind.
        for (const char* command : {"sim --frames 2", "--frames 2"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + command);
            const std::string dir = tempDir();
            c.make(dir);
            Split r = runSplit(std::string(command) + " --data-dir " + dir);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
            std::filesystem::remove_all(dir);
        }
    }
}

// ResolveDataDir is called inside the test process, so the test changes its own environment and
// must put it back for the tests that follow.
TEST(DataFolder, FollowsTheXdgRules) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied because a later setenv may invalidate the pointers from getenv. After
    // this the pointers only tell whether a variable was set at all.
    const std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    std::string note;
    setenv("HOME", "/home/budi", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(app::ResolveDataDir("", note), "/data/lumbo");
    // A folder given by the caller wins over the environment and is taken as it is, without
    // "lumbo" appended.
    EXPECT_EQ(app::ResolveDataDir("/given", note), "/given");
    setenv("XDG_DATA_HOME", "relative/path", 1);
    EXPECT_EQ(app::ResolveDataDir("", note), "/home/budi/.local/share/lumbo") << "a relative one is ignored";
    EXPECT_EQ(note, "");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // With neither variable set, the result is a folder below the current one. This is the one
    // case here that fills the note, which was still empty after the ordinary ones.
    EXPECT_EQ(app::ResolveDataDir("", note), "./lumbo-data");
    EXPECT_NE(note.find("lumbo-data"), std::string::npos) << "says where it writes";
    // A variable that was absent is removed again and not left as an empty string. The checks
    // above use EXPECT, which does not leave the test, so a failed one still gets here.
    savedXdg ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

// A plain step must succeed, one marked with ! must be refused, and one marked with ? may go
// either way. Refusals that the marks allow go to the second callback, everything else to the
// first.
TEST(SimScript, RefusalMarksSayWhichRefusalsAreWantedAndArgumentsComeFromTheUsage) {
    app::SimScript s;
    bool accept = false;
    s.Register("try", "SITE [N]", [&](const std::vector<std::string>&, std::string& error) {
        error = "nobody at the booth";
        return accept;
    });
    std::string err;
    ASSERT_TRUE(s.Parse("1 try 0\n2 !try 0\n3 ?try 0 4\n4 !try 0\n", err)) << err;
    // The usage "SITE [N]" is what sets the argument count: SITE is required and N is optional.
    // The refusal quotes the usage back.
    EXPECT_FALSE(s.Parse("1 try", err));
    EXPECT_NE(err.find("try SITE [N]"), std::string::npos) << err;
    EXPECT_EQ(s.CommandList(), "try SITE [N]\n");
    // Parsed again so that the run below starts from these four steps and not from whatever the
    // refused text left loaded.
    ASSERT_TRUE(s.Parse("1 try 0\n2 !try 0\n3 ?try 0 4\n4 !try 0\n", err)) << err;
    std::vector<std::string> errors, expected;
    auto onError = [&](const std::string& e) { errors.push_back(e); };
    auto onExpected = [&](const std::string& e) { expected.push_back(e); };
    s.RunDue(3.0, onError, onExpected);
    accept = true;
    s.RunDue(4.0, onError, onExpected);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "script line 1 (try): nobody at the booth",
                          "script line 4 (try): ran, but the script expected it to be refused"}));
    EXPECT_EQ(expected, (std::vector<std::string>{"refused as expected, line 2 (try): nobody at the booth",
                                                  "refused, line 3 (try): nobody at the booth"}));
}

TEST(SimCommand, ALineThatCannotRunEndsTheRunWithStatusOneAfterSayingWhy) {
    const std::string dir = tempDir();
    const std::string script = dir + "/script.txt";
    // The steps come after the map has loaded. The second must still be reached, since a failed
    // line does not end the run early; it only changes the exit status.
    std::ofstream(script) << "11 click UI/Menus/SceneButtons/NoSuchButton\n12 !claim Main_IsiIkan\n";
    RunResult r = run("sim --seconds 13 --data-dir " + dir + "/data --script " + script);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("script line 1 (click): no object 'UI/Menus/SceneButtons/NoSuchButton'"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("refused as expected, line 2 (claim)"), std::string::npos) << r.out;
    // Opening the file again empties it, so only the expected refusal is left. Status 0 now shows
    // that the 1 above came from the click line. The new data folder keeps the first run's records
    // out.
    std::ofstream(script) << "12 !claim Main_IsiIkan\n";
    EXPECT_EQ(run("sim --seconds 13 --data-dir " + dir + "/data2 --script " + script).status, 0);
    std::filesystem::remove_all(dir);
}

TEST(SimCommand, HelpNamesTheKeysAndCommandsListsTheScriptReadersTable) {
    const std::string help = run("--help").out;
    for (const char* key : {"WASD", "free or lock the pointer", "Escape", "--commands"})
        EXPECT_NE(help.find(key), std::string::npos) << key;
    // The README section the help sends the reader to exists.
    const std::string cite = "see README, \"";
    const auto at = help.find(cite);
    ASSERT_NE(at, std::string::npos);
    // The section name is the text up to the closing quote after the cited words.
    const std::string section =
        help.substr(at + cite.size(), help.find('"', at + cite.size()) - at - cite.size());
    std::ifstream readme(std::string(LUMBO_SOURCE_DIR) + "/README.md");
    std::string line;
    bool found = false;
    // A heading of any level counts: the line starts with # and the text after its first space
    // equals the section name.
    while (std::getline(readme, line))
        found = found || (line.rfind("#", 0) == 0 && line.substr(line.find(' ') + 1) == section);
    EXPECT_TRUE(found) << section;
    const RunResult list = run("sim --commands");
    EXPECT_EQ(list.status, 0);
    for (const char* line : {"tank-to-pond TANK SITE [N]\n", "click PATH\n", "loket-checkin SITE HOURS\n"})
        EXPECT_NE(list.out.find(line), std::string::npos) << line;
}

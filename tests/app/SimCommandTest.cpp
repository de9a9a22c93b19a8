// Runs the real lumbo binary.
#include "LumboProcess.h"
#include "app/CommandLine.h"
#include "app/SimScript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using RunResult = apptest::SimRun;
RunResult run(const std::string& args) {
    return apptest::lumbo(args);
}

std::string tempDir() {
    char tmpl[] = "/tmp/lumbo-sim-XXXXXX";
    return mkdtemp(tmpl);
}

} // namespace

TEST(SimCommand, SameSeedGivesTheSameTranscriptAndHash) {
    std::string a = tempDir(), b = tempDir();
    RunResult first = run("sim --seed 1 --seconds 30 --data-dir " + a);
    RunResult second = run("sim --seed 1 --seconds 30 --data-dir " + b);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    auto pos = first.out.rfind("state-hash: ");
    ASSERT_NE(pos, std::string::npos);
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
    EXPECT_EQ(run("--version").out, std::string("lumbo ") + LUMBO_VERSION + "\n");
    EXPECT_NE(run("--help").out.find("lumbo sim"), std::string::npos);
}

TEST(SimScript, ParsesTimedStepsAndRefusesUnknownCommands) {
    app::SimScript s;
    std::vector<std::string> seen;
    s.Register("press", 1, [&](const std::vector<std::string>& a, std::string&) {
        seen.push_back(a[0]);
        return true;
    });
    std::string err;
    ASSERT_TRUE(s.Parse("# replay\n2.5 press \"Oke Sip\"\n1 press Batal  # first\n\n", err)) << err;
    s.RunDue(1.0, [](const std::string&) {});
    EXPECT_EQ(seen, (std::vector<std::string>{"Batal"}));
    s.RunDue(3.0, [](const std::string&) {});
    EXPECT_EQ(seen, (std::vector<std::string>{"Batal", "Oke Sip"}));
    EXPECT_TRUE(s.Finished());
    EXPECT_FALSE(s.Parse("1 fly away", err));
    EXPECT_NE(err.find("line 1"), std::string::npos);
    EXPECT_FALSE(s.Parse("soon press Oke", err));
    EXPECT_FALSE(s.Parse("1 press", err));
}

namespace {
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
    EXPECT_NE(r.out.find("popup-action Lanjut", press), std::string::npos);
    EXPECT_EQ(r.out.find("popup-action Batal"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(SimCommand, AScriptChangesMapsAndBackKeepingMessages) {
    std::string dir = tempDir();
    RunResult r = run("sim --seconds 30 --data-dir " + dir + " --script " +
                      writeScript(dir, "13 send LumboPos\n14 loadmap Kampung\n15 loadmap Kota\n"
                                       "21 loadmap Lumbo\n28 messages\n"));
    auto kampung = r.out.find("scene-load Kampung");
    auto back = r.out.find("scene-load Lumbo", kampung);
    ASSERT_NE(kampung, std::string::npos) << r.out;
    ASSERT_NE(back, std::string::npos);
    EXPECT_EQ(r.out.find("scene-load Kota"), std::string::npos); // a second change while one runs is ignored
    EXPECT_NE(r.out.find("transition-end Lumbo"), std::string::npos);
    EXPECT_NE(r.out.find("messages LumboPos"), std::string::npos);
    std::filesystem::remove_all(dir);
}

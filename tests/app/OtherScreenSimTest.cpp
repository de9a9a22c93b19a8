// The welcome, the update notes and an emote in the simulator, on a fresh data folder and again
// on the same folder.
#include "LumboProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(OtherScreenSim, AFirstStartWelcomesAndShowsTheNotesAndTheNextStartShowsNeither) {
    char tmpl[] = "/tmp/lumbo-other-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/other_screen.txt";
    const auto first = apptest::lumbo("sim --seconds 13 --data-dir " + dir + " --script " + script);
    ASSERT_EQ(first.status, 0) << first.out;
    // The entries must stand in the order the run prints them. LUMBO_VERSION is joined to its text
    // by the compiler, so the expected line follows the version being built.
    const char* order[] = {"Welcome: shown",
                           "click UI/Menus/Welcome",
                           "Welcome: closed",
                           "Other: panel 2",
                           "UpdateLog: 1 version notes shown",
                           ("Welcome: update notes offered for " LUMBO_VERSION),
                           "Other: closed",
                           "view third",
                           "Other: opened",
                           "Emote: played 1",
                           "Other: closed"};
    std::size_t at = 0;
    for (const char* line : order) {
        const std::size_t next = first.out.find(line, at);
        ASSERT_NE(next, std::string::npos) << "missing or out of order: " << line << "\n" << first.out;
        // The next search begins at the match and not behind it. That works because neighbouring
        // entries differ; two equal ones in a row would both be met by the same text. The second
        // "Other: closed" is searched from the emote onward, so the first cannot satisfy it.
        at = next;
    }

    // The same folder and no script: what the first run saved is all that can keep the welcome
    // away.
    const auto second = apptest::lumbo("sim --seconds 12 --data-dir " + dir);
    ASSERT_EQ(second.status, 0) << second.out;
    // Proof that the run reached the map, without which the missing lines below would mean little.
    EXPECT_TRUE(second.has("scene-load Lumbo")) << second.out;
    EXPECT_FALSE(second.has("Welcome:")) << second.out;
    EXPECT_FALSE(second.has("Other: opened")) << second.out;
    std::filesystem::remove_all(dir);
}

// Each screen behind the scene buttons tells the transcript when it opens and when Esc closes it.
TEST(OtherScreenSim, EverySceneButtonsScreenSaysItOpenedAndClosed) {
    char tmpl[] = "/tmp/lumbo-menus-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/scene_buttons.txt";
    const auto run = apptest::lumbo("sim --seconds 21 --data-dir " + dir + " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    std::size_t at = 0;
    // The names follow the order in which the script opens the screens. Each must open and close
    // before the next opens: "menu FishShop opened", "menu FishShop closed", "menu Storage opened"
    // and so on, 18 lines in all.
    for (const char* screen : {"FishShop", "Storage", "Missions", "Market", "Settings", "LumboShop",
                               "EndYearPass", "OutfitWardrobe", "Other"})
        for (const char* what : {" opened", " closed"}) {
            const std::string line = std::string("menu ") + screen + what;
            const std::size_t next = run.at(line, at);
            ASSERT_NE(next, std::string::npos) << "missing or out of order: " << line << "\n" << run.out;
            at = next;
        }
    std::filesystem::remove_all(dir);
}

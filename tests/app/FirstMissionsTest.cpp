// A new player's first session replayed through the real binary: the first three main missions
// done and claimed, and the saved money grown by exactly their rewards.
#include "../support/TempDir.h"
#include "LumboProcess.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

// The transcript shows the claims being made, and the saved records then confirm the money, the
// claimed list and the storage.
TEST(FirstMissions, ANewPlayerClaimsTheFirstThreeAndIsPaidTheirRewards) {
    testing_support::TempDir dir;
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/first_missions.txt";
    apptest::SimRun run =
        apptest::lumbo("sim --seed 3 --seconds 20 --data-dir " + dir.Path().string() + " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line :
         {"mission-claimed Main_PerluasKolam reward 5000", "mission-claimed Main_IsiIkan reward 7500",
          "mission-claimed Main_LayaniPemancing reward 10000", "mission-new Main_RekrutKasir",
          "storage-add IkanLele 5 total 5", "storage-shown 24 cells"})
        EXPECT_TRUE(run.has(line)) << line;
    // The refused presses pay nothing: one claim line per mission.
    EXPECT_EQ(run.out.find("mission-claimed Main_LayaniPemancing"),
              run.out.rfind("mission-claimed Main_LayaniPemancing"));

    engine::PrefStore prefs;
    ASSERT_TRUE(prefs.Open((dir.Path() / "prefs.db").string()));
    auto currency = nlohmann::json::parse(prefs.GetString("CurrencyData"));
    // The three rewards add 22500 to the starting 90000, so any other income or expense in the
    // session would miss the 112500 expected here.
    EXPECT_EQ(currency["Money"].get<int64_t>(), 90000 + 5000 + 7500 + 10000);
    auto missions = nlohmann::json::parse(prefs.GetString("MissionData"));
    // The arrays are compared element by element, so the claims must also be saved in the order
    // they were made.
    EXPECT_EQ(missions["ClaimedMissions"],
              nlohmann::json::array({"Main_PerluasKolam", "Main_IsiIkan", "Main_LayaniPemancing"}));
    auto storage = nlohmann::json::parse(prefs.GetString("InventoryData"));
    EXPECT_EQ(storage["Items"][0]["Key"], "IkanLele");
}

TEST(FirstMissions, TheStateHashFollowsTheStorageAndMissions) {
    testing_support::TempDir a, b;
    // substr throws when the label is missing, so an output without a hash fails the test instead
    // of being compared.
    auto hashOf = [](const std::string& out) { return out.substr(out.rfind("state-hash: ")); };
    // The baseline has the same seed and length as the second run, which leaves the scripted event
    // as the only difference in input.
    auto once = apptest::lumbo("sim --seed 3 --seconds 12 --data-dir " + a.Path().string());
    std::filesystem::create_directories(b.Path());
    {
        FILE* f = std::fopen((b.Path() / "s.txt").c_str(), "w");
        // The event comes at 11.5 of 12 seconds, half a second before the run ends.
        std::fputs("11.5 event Fishing_IkanMas\n", f);
        std::fclose(f);
    }
    auto counted = apptest::lumbo("sim --seed 3 --seconds 12 --data-dir " + b.Path().string() + " --script " +
                                  (b.Path() / "s.txt").string());
    // The event has to have moved a mission first; otherwise different hashes would say nothing
    // about missions.
    ASSERT_TRUE(counted.has("mission-progress")) << counted.out;
    EXPECT_NE(hashOf(once.out), hashOf(counted.out)); // a count that is not saved yet still shows
}

// Broken content is reported line by line and the run goes on with what loaded.
TEST(FirstMissions, ARunWithBrokenDataFilesGoesOn) {
    // Content and saves are kept in separate directories, so the sim's own files do not mix with
    // the data files under test.
    testing_support::TempDir data, save;
    const std::filesystem::path shipped = std::filesystem::path(LUMBO_SOURCE_DIR) / "content/data";
    // Only two good files are copied. The shipped missions are absent, which is why the default
    // mission is reported as missing further down.
    for (const char* file : {"items_fish.json", "items_misc.json"})
        std::filesystem::copy_file(shipped / file, data.Path() / file);
    {
        FILE* f = std::fopen((data.Path() / "broken.json").c_str(), "w");
        // The third object is cut off, so the file as a whole is not JSON and is reported under
        // its own name, whatever the two entries before it say.
        std::fputs(R"([{"Kind":"PeletItem","Key":"IkanLele"},{"Kind":"Nope","Key":"X"},{"Kind":)", f);
        std::fclose(f);
        f = std::fopen((data.Path() / "zz_broken.json").c_str(), "w");
        // This file parses, but its mission names a next mission that does not exist. The error
        // gives the file, the key and the list index, NextMissions[0].
        std::fputs(R"([{"Kind":"GameMissionInfo","Key":"Main_PerluasKolam","NextMissions":["Ghost"]}])", f);
        std::fclose(f);
    }
    // The sim inherits this variable from the test process. It is removed straight after the run,
    // before an assertion can leave the test, so that later tests do not read the broken content.
    setenv("LUMBO_DATA_DIR", data.Path().c_str(), 1);
    apptest::SimRun run = apptest::lumbo("sim --seed 1 --seconds 13 --data-dir " + save.Path().string());
    unsetenv("LUMBO_DATA_DIR");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(run.has("log error: Data asset: broken.json: malformed JSON")) << run.out;
    EXPECT_TRUE(run.has(
        "log error: Data asset: zz_broken.json: Main_PerluasKolam: NextMissions[0]: refers to 'Ghost'"));
    EXPECT_TRUE(run.has("log error: Map: default mission 'Side_Memancing' is not in the catalogue"));
    // The mission with the bad reference is still offered, so the error did not discard its entry.
    EXPECT_TRUE(run.has("mission-new Main_PerluasKolam 0/1"));
    EXPECT_TRUE(run.has("scene-load Lumbo"));
}

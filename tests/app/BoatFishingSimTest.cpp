// Three casts from the boat on a first run, through the real binary: the catches in the
// transcript are the ones the saved storage holds and the fishing mission counted.
#include "../support/TempDir.h"
#include "LumboProcess.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

TEST(BoatFishingSim, ThreeCastsFromTheBoatLandInStorageAndTheMission) {
    testing_support::TempDir dir;
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/boat_fishing.txt";
    apptest::SimRun run = apptest::lumbo("sim --seed 5 --seconds 170 --data-dir " + dir.Path().string() +
                                         " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line :
         {"boat-board", "fishing-trip start", "fishing-cast", "fishing-throw", "fishing-bite",
          "fishing-tap in-zone good", "fishing-pull-end good 10 steps 10", "fishing-catch legend ",
          "fishing-pull-end good 6 ", "fishing-catch common ", "fishing-pull-end good 0 steps 0",
          "fishing-escape", "fishing-trip end", "boat-leave"})
        EXPECT_TRUE(run.has(line)) << line;
    // The legend catch must follow boarding, the escape must follow the common catch, and leaving
    // comes after all of them.
    EXPECT_LT(run.at("boat-board"), run.at("fishing-catch legend"));
    EXPECT_LT(run.at("fishing-catch common"), run.at("fishing-escape"));
    EXPECT_LT(run.at("fishing-escape"), run.at("boat-leave"));

    // What the transcript says was caught.
    std::map<std::string, int> caught;
    int fish = 0;
    std::istringstream lines(run.out);
    for (std::string l; std::getline(lines, l);)
        if (auto p = l.find("fishing-catch "); p != std::string::npos) {
            // The label with its trailing space is 14 characters, so the stream starts at the
            // words after it: "fishing-catch common IkanMas" would give the list "common" and the
            // key "IkanMas".
            std::istringstream w(l.substr(p + 14));
            std::string list, key;
            w >> list >> key;
            ++caught[key];
            // rfind from position 0 is a prefix test, and its result adds 0 or 1. Catches whose
            // key does not begin with Ikan still have to reach the storage, but are left out of
            // the mission's count.
            fish += key.rfind("Ikan", 0) == 0;
        }
    // The legend and the common catch must be two different keys; the third cast ends in the
    // escape and adds none.
    ASSERT_EQ(caught.size(), 2u);

    engine::PrefStore prefs;
    ASSERT_TRUE(prefs.Open((dir.Path() / "prefs.db").string()));
    auto storage = nlohmann::json::parse(prefs.GetString("InventoryData"));
    std::map<std::string, int> saved;
    // Slots with an empty key are passed over, and a key spread over several slots is summed.
    for (auto& slot : storage["Items"])
        if (!slot["Key"].get<std::string>().empty()) saved[slot["Key"]] += slot["Count"].get<int>();
    // Only caught keys are compared. A key missing from the storage reads as 0 here, so a catch
    // that was lost fails the check.
    for (auto& [key, n] : caught)
        EXPECT_EQ(saved[key], n) << key;
    auto missions = nlohmann::json::parse(prefs.GetString("MissionData"));
    // Starting at -1 keeps a missing mission from matching, even if no fish had been counted.
    int progress = -1;
    for (auto& m : missions["CurrentMissions"])
        if (m["MissionKey"] == "Side_Memancing") progress = m["Progress"];
    EXPECT_EQ(progress, fish);
    auto user = nlohmann::json::parse(prefs.GetString("UserData"));
    EXPECT_EQ(user["CurrentBoat"], "Default");
    EXPECT_EQ(user["CurrentSkin"], "Default");
}

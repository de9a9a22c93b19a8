// The aquarium used through its screen in the real binary: the world's interaction opens it,
// clicks and popup presses change the exhibits and the capacity, and the saved records agree
// with the transcript.
#include "../support/TempDir.h"
#include "LumboProcess.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(AquariumScreenSim, ExhibitsAndASlotBoughtThroughTheScreenAreSavedAsTheTranscriptSays) {
    testing_support::TempDir dir;
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/aquarium_screen.txt";
    apptest::SimRun run =
        apptest::lumbo("sim --seed 1 --seconds 16 --data-dir " + dir.Path().string() + " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    const char* inOrder[] = {"interact-press Aquarium",
                             "screen aquarium Aquarium_Lumbo opened",
                             "aquarium-set Aquarium_Lumbo 0 IkanMas",
                             "no object 'UI/Menus/AquariumScreen/Menu/Window/Panels/SlotPanel/Slots/Slot1'",
                             "\"Tambah kapasitas aquarium sebanyak 1 slot seharga 50000?\"",
                             "money 40000",
                             "aquarium-upgrade Aquarium_Lumbo capacity 2",
                             "aquarium-set Aquarium_Lumbo 1 IkanLele",
                             "\"Ganti Atau Ambil Ikan Ini?\"",
                             "aquarium-set Aquarium_Lumbo 0 IkanNila",
                             "aquarium-take Aquarium_Lumbo 0 IkanNila"};
    // Each step must start strictly later in the output than the one before it, so the list above
    // is an order as well as a set of lines.
    std::size_t last = 0;
    for (const char* line : inOrder) {
        ASSERT_TRUE(run.has(line)) << line;
        EXPECT_GT(run.at(line), last) << line;
        last = run.at(line);
    }

    // The store is opened after the sim has returned, so it holds what the run left on disk.
    engine::PrefStore prefs;
    ASSERT_TRUE(prefs.Open((dir.Path() / "prefs.db").string()));
    auto other = nlohmann::json::parse(prefs.GetString("OtherData"));
    // The whole array is compared, so an extra aquarium or field fails too. Slot 0 went IkanMas,
    // IkanNila, then empty in the steps above; the saved IkanMas means that it was filled again
    // after the take.
    EXPECT_EQ(
        other["Aquariums"],
        nlohmann::json::parse(R"([{"Key":"Aquarium_Lumbo","Fishs":["IkanMas","IkanLele"],"Capacity":2}])"));
    // A new player's 90000 less the 50000 slot gives 40000.
    EXPECT_EQ(nlohmann::json::parse(prefs.GetString("CurrencyData"))["Money"], 40000);
    int nila = 0, others = 0;
    const auto storage = nlohmann::json::parse(prefs.GetString("InventoryData"));
    // The conditional picks which counter the slot adds to. Any key but IkanNila lands in others,
    // so the fish put on show must have left the storage and only the one taken back may remain.
    for (const auto& s : storage["Items"])
        (s["Key"] == "IkanNila" ? nila : others) += s["Count"].get<int>();
    EXPECT_EQ(nila, 1);
    EXPECT_EQ(others, 0);
}

// The whole main chain from a first start, through the real binary: the pond and tank missions
// paid by play, every villager's part played by walking up and talking, Abah's bike ridden to
// the village after a restart for Adik's mission. The saved records at the end must say what the
// two transcripts say.
#include "../support/TempDir.h"
#include "LumboProcess.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// Reads the number behind the last money line; 8 is the length of "] money ". Returns -1 when the
// transcript has no such line.
int64_t lastMoney(const std::string& out) {
    const auto at = out.rfind("] money ");
    return at == std::string::npos ? -1 : std::stoll(out.substr(at + 8));
}

// Adds up all slots with this key, since one kind may fill more than one. A key that is not stored
// gives 0.
int units(const nlohmann::json& storage, const std::string& key) {
    int n = 0;
    for (const auto& slot : storage["Items"])
        if (slot["Key"] == key) n += slot["Count"].get<int>();
    return n;
}

bool holds(const nlohmann::json& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Collects the first capture group of each match, in transcript order, so the pattern must have
// one. The iterators refer to both the text and the pattern; a pattern built in the call itself
// lives until the call returns.
std::vector<std::string> matches(const std::string& out, const std::regex& re) {
    std::vector<std::string> found;
    for (std::sregex_iterator it(out.begin(), out.end(), re), end; it != end; ++it)
        found.push_back((*it)[1]);
    return found;
}

// What the transcript says went into and out of storage for the quest items and litter: pickups,
// villagers' gifts and takes, stacks thrown away.
std::map<std::string, int> itemFlow(const std::string& out) {
    // Net change per item. For Kelapa: three picked up give +3, Take_Kelapa_3 brings it to 0 and
    // Give_Kelapa_1 to 1. Purchases and fishing are not read here, so the sum holds only for items
    // that move in these three ways.
    std::map<std::string, int> flow;
    // Give or Take must follow the villager's name directly, which keeps Money_Take_30000 from
    // being counted as an item. The newline at the end of the second pattern forces the optional
    // number to be read when there is one.
    static const std::regex pickup(R"(\] pickup ([A-Za-z]+) (\d+))"),
        word(R"(\] villager-action \w+ (Give|Take)_([A-Za-z]+)(?:_(\d+))?\n)"),
        trash(R"(\] trash ([A-Za-z]+) (\d+))");
    for (std::sregex_iterator it(out.begin(), out.end(), pickup), end; it != end; ++it)
        flow[(*it)[1]] += std::stoi((*it)[2]);
    for (std::sregex_iterator it(out.begin(), out.end(), word), end; it != end; ++it) {
        // An action without a number moves one unit: Take_DompetHilang counts as -1.
        const int n = (*it)[3].matched ? std::stoi((*it)[3]) : 1;
        flow[(*it)[2]] += (*it)[1] == "Give" ? n : -n;
    }
    for (std::sregex_iterator it(out.begin(), out.end(), trash), end; it != end; ++it)
        flow[(*it)[1]] -= std::stoi((*it)[2]);
    return flow;
}

} // namespace

TEST(VillagerChain, TheWholeMainChainIsPlayedThroughTheVillagersAndTheRecordsSayWhatTheTranscriptSays) {
    testing_support::TempDir dir;
    const std::string scripts = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/";
    // The player's own moves only: none of the developer's shortcuts.
    static const std::set<std::string> shortcuts = {"event",
                                                    "give",
                                                    "take",
                                                    "money",
                                                    "cashier-hire",
                                                    "mission-action",
                                                    "unlock",
                                                    "dialogue",
                                                    "pond-stock",
                                                    "pass-points",
                                                    "hour",
                                                    "clock-speed",
                                                    "thief",
                                                    "thief-visit",
                                                    "busy-ground",
                                                    "loadmap",
                                                    "send",
                                                    "aquarium-set",
                                                    "fisher-food-rate",
                                                    "fisher-foods",
                                                    "ghost-chance"};
    // Both scripts are read before anything is run, so a forbidden step is reported with its file
    // and its text.
    for (const char* name : {"villagers_chain_1.txt", "villagers_chain_2.txt"}) {
        std::ifstream in(scripts + name);
        // A file that could not be opened would yield no lines, and the check below would pass
        // without having looked at anything.
        ASSERT_TRUE(in) << name;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            // The first word is the time, the second the command: "12 ?give Kelapa" gives "12" and
            // "?give".
            std::istringstream words(line);
            std::string at, command;
            words >> at >> command;
            // The mark has to come off first, or a marked shortcut would not be found in the set.
            if (!command.empty() && command[0] == '?') command.erase(0, 1);
            EXPECT_FALSE(shortcuts.count(command)) << name << ": " << line;
        }
    }

    apptest::SimRun first = apptest::lumbo("sim --seed 5 --seconds 1670 --data-dir " + dir.Path().string() +
                                           " --script " + scripts + "villagers_chain_1.txt");
    // On failure only the last 4000 characters are printed, where the end of the run stands. A
    // shorter transcript is printed whole, since the offset is then 0.
    ASSERT_EQ(first.status, 0) << first.out.substr(first.out.size() > 4000 ? first.out.size() - 4000 : 0);
    // Milestones of the chain, each looked for on its own: the list proves that they happened, not
    // in which order.
    for (const char* line : {"FishShop: bought 5 BibitLele for 5000 money",
                             "villager-talk PakDayat Main_RekrutKasir 0",
                             "villager-action PakDayat Enable_Cashier",
                             "cashier 0 at work",
                             "villager-action Bewok Take_IkanLele_5",
                             "villager-action Bewok Money_Take_30000",
                             "pond-unlocked 1",
                             "villager-action Bewok Money_Take_40000",
                             "pond-unlocked 2",
                             "spawn-group KunciAbah 1",
                             "pickup KunciGudang 1",
                             "villager-talk Abah Main_KunciAbah 1",
                             "villager-action Abah Enable_ThrowRock",
                             "mission-completed Main_JagaKolam",
                             "spawn-group KelapaJalan",
                             "villager-action Abah Take_Kelapa_3",
                             "villager-action Abah Enable_Motor",
                             "villager-action Abah Enable_Adik",
                             "mission-new Main_DompetPakDayat",
                             "villager-action TukangDaurUlang COMPLETE",
                             "trash SampahKaleng 1"})
        EXPECT_TRUE(first.has(line)) << line;
    EXPECT_FALSE(first.has("] script line")) << first.out;
    EXPECT_FALSE(first.has("villager-moved")); // every walk reached its spot on the mesh
    EXPECT_FALSE(first.has("villager Adik"));  // he lives in the village
    EXPECT_TRUE(first.has("dialogue-say "));
    EXPECT_FALSE(first.has(":  ")); // no spoken paragraph starts with a blank

    // A restart on the same save: Abah's bike to the village, where Adik waits.
    apptest::SimRun second = apptest::lumbo("sim --seed 6 --seconds 75 --data-dir " + dir.Path().string() +
                                            " --script " + scripts + "villagers_chain_2.txt");
    // This run continues the save of the first in the same folder, with another seed. What follows
    // thus also depends on the records having been stored and read back.
    ASSERT_EQ(second.status, 0) << second.out;
    for (const char* line :
         {"villager PakDayat - hidden", "bike-exit-taken Kampung", "scene-load Kampung",
          "villager-walk Adik Main_DompetPakDayat", "spawn-group DompetPakDayat 1", "pickup DompetHilang 1",
          "villager-action Adik Take_DompetHilang", "villager-action Adik Give_Kelapa_1",
          "mission-completed Main_DompetPakDayat", "mission-claimed Main_DompetPakDayat"})
        EXPECT_TRUE(second.has(line)) << line;
    EXPECT_FALSE(second.has("] script line")) << second.out;
    // A second run repeats no gift, payment or unlock of the first.
    EXPECT_FALSE(second.has("pond-unlocked"));
    // Both villagers finished their parts in the first run, so any action line of theirs here
    // would be a repeat.
    EXPECT_FALSE(second.has("villager-action Bewok"));
    EXPECT_FALSE(second.has("villager-action Abah"));

    // The records hold the sum of both runs, so they are compared with both transcripts joined.
    const std::string both = first.out + second.out;
    engine::PrefStore prefs;
    ASSERT_TRUE(prefs.Open((dir.Path() / "prefs.db").string()));
    auto ponds = nlohmann::json::parse(prefs.GetString("LumboData"))["LumboInfos"];
    // One pond from the start and one more for each unlock line: with two unlocks, 3.
    EXPECT_EQ(ponds.size(), 1 + matches(both, std::regex(R"(\] pond-unlocked (\d+))")).size());
    // An ASSERT, because the lines below index into the list and need all three ponds to be there.
    ASSERT_EQ(ponds.size(), 3u);
    EXPECT_TRUE(ponds[0]["CashierRecruited"].get<bool>());
    EXPECT_EQ(ponds[2]["UnlockedSpot"], 2);
    auto other = nlohmann::json::parse(prefs.GetString("OtherData"));
    EXPECT_TRUE(other["CanThrowRock"].get<bool>());
    EXPECT_TRUE(holds(other["UnlockedFeatures"], "Adik"));
    EXPECT_TRUE(holds(other["UnlockedFeatures"], "Bike"));
    auto storage = nlohmann::json::parse(prefs.GetString("InventoryData"));
    const auto flow = itemFlow(both);
    for (const char* key :
         {"KunciGudang", "Kelapa", "DompetHilang", "SampahBotol", "SampahKaleng", "SandalJepit"}) {
        // An item that neither transcript mentions is missing from the map and must then be
        // missing from storage too. The map is const, so it is searched with find.
        const auto it = flow.find(key);
        EXPECT_EQ(units(storage, key), it == flow.end() ? 0 : it->second) << key;
    }
    EXPECT_EQ(units(storage, "Kelapa"), 1); // three picked and given to Abah, one from Adik
    auto currency = nlohmann::json::parse(prefs.GetString("CurrencyData"));
    // The last balance the second transcript prints must be the one saved, so a later change of
    // money without its own line would show here.
    EXPECT_EQ(currency["Money"].get<int64_t>(), lastMoney(second.out));
    // Claimed in the records: exactly the claims of the transcripts, the whole main chain among them.
    auto missions = nlohmann::json::parse(prefs.GetString("MissionData"));
    // Built as sets because the order of claims does not matter, only which missions were claimed.
    std::set<std::string> claimed(missions["ClaimedMissions"].begin(), missions["ClaimedMissions"].end());
    const auto said = matches(both, std::regex(R"(\] mission-claimed (\w+))"));
    EXPECT_EQ(claimed, std::set<std::string>(said.begin(), said.end()));
    // Equal sets alone could both be empty or incomplete, so the fifteen missions of the chain are
    // asked for by name.
    for (const char* key : {"Main_PerluasKolam", "Main_IsiIkan", "Main_LayaniPemancing", "Main_RekrutKasir",
                            "Main_BukaTangki", "Main_BesarkanBibit", "Main_KumpulkanLele",
                            "Main_TingkatkanTangki", "Main_KolamKedua", "Main_KolamKetiga", "Main_KunciAbah",
                            "Main_JagaKolam", "Main_MotorAbah", "Main_JemputAdik", "Main_DompetPakDayat"})
        EXPECT_TRUE(claimed.count(key)) << key;
    // rfind with position 0 tests only the start of the key, so a result of 0 means it begins with
    // "Main_". No such mission may still be open once the chain is done; missions of other kinds
    // may.
    for (const auto& m : missions["CurrentMissions"])
        EXPECT_NE(m["MissionKey"].get<std::string>().rfind("Main_", 0), 0u) << m["MissionKey"];
}

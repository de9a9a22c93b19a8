// A fry tank's fish stock the first pond, a dish from its stall feeds a hungry fisher, through
// the real binary: the saved money, storage and stock are what the transcript says.
#include "../support/TempDir.h"
#include "LumboProcess.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>
#include <string>

// The transcript is checked first and the saved records second. lumbo returns only after the
// process has ended, so the PrefStore opened further down reads what the finished run left on
// disk.
TEST(FisherServeSim, FishRaisedInATankAreCaughtAndAStallDishIsServedToTheFisherWhoWishedForIt) {
    testing_support::TempDir dir;
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/fisher_serve.txt";
    apptest::SimRun run = apptest::lumbo("sim --seed 3 --seconds 155 --data-dir " + dir.Path().string() +
                                         " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line :
         {"warung-collect 0 NasiGoreng", "pond 0 stocked 1 IkanMujair (3/35)", "fisher-wish #1 NasiGoreng",
          "storage-take NasiGoreng 1 total 0", "fisher-served #1 NasiGoreng unit taken paid 12000",
          "(fisher-serve): fisher #1 wishes for no food", "(fisher-serve): the storage holds no NasiGoreng"})
        EXPECT_TRUE(run.has(line)) << line << "\n" << run.out;
    EXPECT_LT(run.at("fisher-wish #1 NasiGoreng"), run.at("fisher-served #1"));
    EXPECT_LT(run.at("fisher-served #1"), run.at("fisher-cast #1 attempt 2"))
        << "the second attempt waits for the meal";

    // What the transcript says the records must hold.
    std::istringstream in(run.out);
    std::string text;
    long long money = -1;
    int caught = 0, served = 0;
    // The leading "] " ties the match to a line whose message itself begins with money, so the
    // word inside another message is not taken for a balance.
    const std::regex balance(R"(\] money (\d+))");
    while (std::getline(in, text)) {
        std::smatch m;
        // Each balance overwrites the one before, so after the loop money holds the last one
        // printed, the one the saved record must equal. It stays -1 if no balance was printed.
        if (std::regex_search(text, m, balance)) money = std::stoll(m[1]);
        if (text.find("fisher-catch ") != std::string::npos) ++caught;
        if (text.find("fisher-served ") != std::string::npos) ++served;
    }
    EXPECT_EQ(served, 1);
    // With no catch, the stock check at the end would compare against an untouched 3 and say
    // nothing about fishing.
    ASSERT_GT(caught, 0);

    engine::PrefStore prefs;
    ASSERT_TRUE(prefs.Open((dir.Path() / "prefs.db").string()));
    EXPECT_EQ(nlohmann::json::parse(prefs.GetString("CurrencyData"))["Money"], money);
    const auto storage = nlohmann::json::parse(prefs.GetString("InventoryData"));
    int dishes = 0;
    // An item may lie in several slots or in none, so the counts are summed and a missing dish
    // gives 0.
    for (const auto& slot : storage["Items"])
        if (slot["Key"] == "NasiGoreng") dishes += slot["Count"].get<int>();
    EXPECT_EQ(dishes, 0) << "the one dish cooked was served";
    const auto pond = nlohmann::json::parse(prefs.GetString("LumboData"))["LumboInfos"][0];
    int stock = 0;
    for (const auto& f : pond["Fishs"])
        stock += f["Count"].get<int>();
    // The third stocking left 3 fish, as (3/35) in the transcript shows, and each fisher-catch
    // line stands for one fish gone: with 2 catches the saved pond must hold 1.
    EXPECT_EQ(stock, 3 - caught);
}

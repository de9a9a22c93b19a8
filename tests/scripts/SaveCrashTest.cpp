// A save-heavy run killed at random moments: after every restart the store is intact, every
// record reads back whole, and nothing is older than the last save the run had confirmed.
// LUMBO_KILLS sets the number of kills (tools/kill-test.sh runs 200).
#include "../support/TempDir.h"
#include "RecordFixture.h"
#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/ScriptableObjects/MoneyProduct.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "framework/data/SaveBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace Velkor::Data;

namespace {

int Kills() {
    const char* env = std::getenv("LUMBO_KILLS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 20;
}

constexpr int kTankPrice = 60000;
constexpr int kOfferDiamonds = 3;
constexpr int kOfferMoney = 5000;
constexpr int64_t kFirstStep = 100000; // above a new player's money

// Child: loads the eight records from the store, then changes and saves them one after the other,
// with one acknowledgement (the step number) per confirmed save. Each step also makes the two
// changes that touch two places at once: a tank bought (the money and the tank record) and
// diamonds exchanged for money (both balances). Never returns.
[[noreturn]] void Player(const std::string& path, int ackFd) {
    engine::Log::SetPrintToStderr(false);
    engine::PrefStore store;
    // Checkpoints all the time, on their worker, so kills fall in them too.
    store.SetCheckpointPages(4);
    if (!store.Open(path)) _exit(2);
    GameData::Encoder = Encoder::Json();
    GameData::SaveMethod = SaveMethod::Prefs(store);
    auto set = scriptstest::MakeRecordSet();
    set->LoadAllData();
    auto& currency = set->GetData<CurrencyData>();
    auto& user = set->GetData<UserData>();
    auto& lumbo = set->GetData<LumboData>();
    auto& tanks = set->GetData<FishTankData>();
    Money::Init();
    Diamond::Init();
    MoneyProduct offer;
    offer.Price = kOfferDiamonds;
    offer.Amount = kOfferMoney;
    // The newest tank names the last step whose purchase landed.
    const int64_t last = tanks.FishTanks.empty() ? 0 : tanks.FishTanks.back().FoodCount;
    for (int64_t step = std::max<int64_t>(last, kFirstStep) + 1;; ++step) {
        // The money of a step is `step` once its tank is paid and its exchange made.
        currency.Money = step + kTankPrice;
        currency.Diamond = step % 1000;
        user.PlayerName = "Pemain " + std::to_string(step);
        if (!lumbo.LumboInfos.empty()) lumbo.LumboInfos[0].Fishs = {{"Lele", static_cast<int>(step % 500)}};
        currency.Save();
        user.Save();
        lumbo.Save();
        {
            // A tank bought as the game buys one.
            SaveBatch together;
            *Money::Main - kTankPrice;
            FishTankData::FishTankInfo tank;
            tank.FoodCount = static_cast<int>(step);
            tanks.FishTanks.push_back(tank);
            if (tanks.FishTanks.size() > 8) tanks.FishTanks.erase(tanks.FishTanks.begin() + 1);
            tanks.Save();
        }
        // Diamonds exchanged for money through the market's own road.
        currency.Diamond += kOfferDiamonds;
        currency.Money -= kOfferMoney;
        currency.Save();
        offer.Purchase(ItemCurrencyUsage::Diamond, nullptr, nullptr);
        if (step % 7 == 0) set->SaveAllData();
        if (write(ackFd, &step, sizeof step) != sizeof step) _exit(3);
    }
}

} // namespace

TEST(SaveCrash, KilledAtRandomTheStoreAndEveryRecordStayWholeAndCurrent) {
    testing_support::TempDir dir;
    const std::string path = dir.File("prefs.db");
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    int64_t confirmed = 0;
    const int kills = Kills();
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            Player(path, fds[1]);
        }
        close(fds[1]);
        // Some saves confirmed, then a kill at a moment nobody chose: mid-save or between.
        const int target = std::uniform_int_distribution<int>(1, 40)(rng);
        for (int i = 0; i < target; ++i) {
            int64_t step = 0;
            ASSERT_EQ(read(fds[0], &step, sizeof step), static_cast<ssize_t>(sizeof step))
                << "the player stopped";
            confirmed = step;
        }
        usleep(std::uniform_int_distribution<unsigned>(0, 2000)(rng));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        for (int64_t step; read(fds[0], &step, sizeof step) == static_cast<ssize_t>(sizeof step);)
            confirmed = step;
        close(fds[0]);

        engine::Log::SetPrintToStderr(false);
        engine::PrefStore store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.DamagedCopy(), "") << "the store was found damaged";
        GameData::Encoder = Encoder::Json();
        GameData::SaveMethod = SaveMethod::Prefs(store);
        auto set = scriptstest::MakeRecordSet();
        for (auto& record : set->Datas()) {
            if (!store.HasKey(record->Key())) continue;
            auto result = record->DecodeJson(store.GetString(record->Key()));
            EXPECT_TRUE(result.ok) << record->Key() << ": " << result.reason;
        }
        // Whatever the moment of the kill, the store holds a state between two changes: before a
        // step's tank (its money still unpaid), after the tank, or before or after its exchange.
        // Never a price paid for no tank, nor diamonds taken without their money.
        const auto& currency = set->GetData<CurrencyData>();
        const auto& tanks = set->GetData<FishTankData>();
        const int64_t t = tanks.FishTanks.empty() ? 0 : tanks.FishTanks.back().FoodCount;
        const int64_t m = currency.Money, d = currency.Diamond;
        int64_t step = -1;
        if (m == t + 1 + kTankPrice && d == (t + 1) % 1000) step = t + 1;     // the tank not yet bought
        if (m == t && d == t % 1000) step = t;                                // bought, exchange done
        if (m == t - kOfferMoney && d == t % 1000 + kOfferDiamonds) step = t; // before the exchange
        EXPECT_NE(step, -1) << "money " << m << ", diamonds " << d << ", newest tank of step " << t
                            << ": a change of two places was kept in half";
        EXPECT_GE(step, confirmed) << "a confirmed save was lost";
        EXPECT_LE(step, confirmed + 1) << "only the step in flight may be newer";
        for (const auto& key : store.Keys())
            EXPECT_EQ(key.find(".corrupt"), std::string::npos) << key;
        store.Close();
        GameData::SaveMethod = {}; // its hooks point at this store
        engine::Log::SetPrintToStderr(true);
    }
}

// A save-heavy run killed at random moments: after every restart the store is intact, every
// record reads back whole, and nothing is older than the last save the run had confirmed.
// LUMBO_KILLS sets the number of kills (tools/kill-test.sh runs 200).
#include "../support/TempDir.h"
#include "RecordFixture.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>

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

// Child: loads the eight records from the store, then changes and saves them one after the other,
// with one acknowledgement (the step number) per confirmed save. Never returns.
[[noreturn]] void Player(const std::string& path, int ackFd) {
    engine::Log::SetPrintToStderr(false);
    engine::PrefStore store;
    if (!store.Open(path)) _exit(2);
    GameData::Encoder = Encoder::Json();
    GameData::SaveMethod = SaveMethod::Prefs(store);
    auto set = scriptstest::MakeRecordSet();
    set->LoadAllData();
    auto& currency = set->GetData<CurrencyData>();
    auto& user = set->GetData<UserData>();
    auto& lumbo = set->GetData<LumboData>();
    for (int64_t step = currency.Money + 1;; ++step) {
        currency.Money = step;
        currency.Diamond = step % 1000;
        user.PlayerName = "Pemain " + std::to_string(step);
        if (!lumbo.LumboInfos.empty()) lumbo.LumboInfos[0].Fishs = {{"Lele", static_cast<int>(step % 500)}};
        currency.Save();
        user.Save();
        lumbo.Save();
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
        const auto& currency = set->GetData<CurrencyData>();
        EXPECT_GE(currency.Money, confirmed) << "a confirmed save was lost";
        EXPECT_LE(currency.Money, confirmed + 1) << "only the save in flight may be newer";
        EXPECT_EQ(currency.Diamond, currency.Money % 1000) << "the record is one whole save";
        for (const auto& key : store.Keys())
            EXPECT_EQ(key.find(".corrupt"), std::string::npos) << key;
        store.Close();
        GameData::SaveMethod = {}; // its hooks point at this store
        engine::Log::SetPrintToStderr(true);
    }
}

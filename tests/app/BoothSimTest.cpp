// Twenty game minutes of a new player who hires the first booth's cashier and stocks its
// pond: fishers come, are let in and pay, fish and go, and the saved money and stock differ
// from the first-run records by exactly what the transcript says.
#include "LumboProcess.h"
#include "engine/data/PrefStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

TEST(BoothSim, AHiredCashierLetsFishersInAndTheSavedMoneyAndStockMatchTheTranscript) {
    char tmpl[] = "/tmp/lumbo-booth-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const auto run = apptest::lumbo("sim --seed 3 --seconds 1200 --data-dir " + dir + " --script " +
                                    std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/cashier_booth.txt");
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line :
         {"cashier-hired 0", "cashier 0 at work", "cashier-pause 0", "cashier-ready 0",
          "fisher-let-in #1 by cashier", "fisher-seated #1", "fisher-leaving #1", "fisher-despawned #1"})
        EXPECT_TRUE(run.has(line)) << line << "\n" << run.out;
    EXPECT_FALSE(run.has("by player")) << "nobody used the booth screen";
    EXPECT_FALSE(run.has("error"));

    std::istringstream in(run.out);
    std::string text;
    // fees and catches are totals for the whole run, while owed holds only what was paid since the
    // last balance line. money is the balance that line gave.
    long long fees = 0, catches = 0, owed = 0, money = 90000; // a new player's money
    int letIn = 0, caught = 0, stocked = 0, left = 0;
    // The balance pattern wants the word money straight after the timestamp's bracket, so lines
    // that mention money further on do not match. The paid pattern takes both catches and empty
    // attempts, since either can carry a payment.
    const std::regex fee(R"(by cashier hours ([1-4]) fee (\d+))"),
        paid(R"(fisher-(?:catch|empty) #\d+ attempt \d.* paid (\d+))"), balance(R"(\] money (\d+))"),
        stock(R"(storage-take IkanLele (\d+))");
    while (std::getline(in, text)) {
        std::smatch m;
        if (std::regex_search(text, m, fee)) {
            // The fee is 15 for each hour, so a stay of 3 hours has to cost 45.
            EXPECT_EQ(std::stoll(m[2]), 15 * std::stoll(m[1])) << text;
            fees += std::stoll(m[2]);
            owed += std::stoll(m[2]);
            ++letIn;
        }
        if (std::regex_search(text, m, paid)) {
            catches += std::stoll(m[1]);
            owed += std::stoll(m[1]);
            // An empty attempt adds to the money but takes no fish, so only a catch lowers the
            // stock expected in the pond.
            caught += text.find("fisher-catch") != std::string::npos;
        }
        if (std::regex_search(text, m, stock)) stocked += std::stoi(m[1]);
        left += text.find("fisher-despawned") != std::string::npos;
        // Several payments may come before one balance line. From 90000, a fee of 30 makes owed
        // 30, and the next balance must read 90030; owed then starts again from zero. Any other
        // income or expense would break the equality at the next balance.
        if (std::regex_search(text, m, balance)) {
            EXPECT_EQ(std::stoll(m[1]) - money, owed)
                << "every change of money is a fee or a catch: " << text;
            money = std::stoll(m[1]);
            owed = 0;
        }
    }
    // The lower bounds keep the sums from agreeing merely because hardly anyone came.
    EXPECT_GE(letIn, 10);
    EXPECT_GE(caught, 5);
    EXPECT_GE(left, 5);
    // With more fish stocked than caught, the remainder compared with the saved pond is above
    // zero, so an empty pond record cannot pass.
    ASSERT_GT(stocked, caught);

    engine::PrefStore prefs;
    ASSERT_TRUE(prefs.Open(dir + "/prefs.db"));
    // With exceptions turned off, bad text parses to a discarded value, which the next check
    // reports as a failure instead of a throw.
    const auto currency = nlohmann::json::parse(prefs.GetString("CurrencyData"), nullptr, false);
    ASSERT_TRUE(currency.is_object());
    EXPECT_EQ(currency["Money"].get<long long>(), 90000 + fees + catches);
    const auto ponds = nlohmann::json::parse(prefs.GetString("LumboData"), nullptr, false);
    ASSERT_TRUE(ponds.is_object());
    const auto& site = ponds["LumboInfos"][0];
    EXPECT_TRUE(site["CashierRecruited"].get<bool>());
    int inPond = 0;
    for (const auto& f : site["Fishs"])
        inPond += f["Count"].get<int>();
    // The pond starts empty, so what is left is what was moved in from storage less what the
    // fishers caught.
    EXPECT_EQ(inPond, stocked - caught);
    // The store is closed before its directory is deleted.
    prefs.Close();
    std::filesystem::remove_all(dir);
}

TEST(BoothSim, AScriptChecksTheFrontFisherInThroughTheScreenAndAHireNeedsAnOwnedSite) {
    char tmpl[] = "/tmp/lumbo-booth-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const auto run = apptest::lumbo("sim --seed 3 --seconds 46 --data-dir " + dir + " --script " +
                                    std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/booth_screen.txt");
    ASSERT_EQ(run.status, 0) << run.out;
    // The refused steps are reported by command and reason, and the run still ends with status 0.
    EXPECT_TRUE(run.has("(loket-open): another screen is open")) << "the welcome was up";
    EXPECT_TRUE(run.has("(cashier-hire): site 2 has no pond record")) << run.out;
    EXPECT_FALSE(run.has("cashier-hired")) << run.out;
    EXPECT_TRUE(run.has("(loket-confirm): the booth screen is not open"));
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(run.out, m, std::regex(R"(loket-offer 0 #1 \S+ / .+ hours (\d) price (\d+))")))
        << run.out;
    // The hours and price offered on the screen are carried into the let-in line searched for
    // below, so the fisher must be charged exactly what was shown.
    const std::string hours = m[1], fee = m[2];
    const auto opened = run.at("screen loket 0 opened"),
               let = run.at("fisher-let-in #1 by player hours " + hours + " fee " + fee),
               empty = run.at("loket-status 0 Tidak Ada Antrean"), closed = run.at("screen loket 0 closed");
    ASSERT_NE(let, std::string::npos) << run.out;
    EXPECT_LT(opened, let);
    EXPECT_LT(let, empty);
    EXPECT_LT(empty, closed);
    // One fisher was let in, so the balance is the starting 90000 plus that single fee.
    EXPECT_TRUE(run.has("money " + std::to_string(90000 + std::stoi(fee))));
    EXPECT_TRUE(run.has("(loket-confirm): no one to check in")) << "a second press lets nobody in";
    std::filesystem::remove_all(dir);
}

// Fishers in the headless game: the transcript tells each one's life, every money change is
// a fee or a catch the transcript names, and the same seed gives the same run.
#include "LumboProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

TEST(FisherSim, FishersArrivePayFishAndLeaveAndEveryCoinIsAccountedFor) {
    // mkdtemp writes the chosen name over the X characters, so the template has to be a writable
    // array and not a pointer to a literal.
    char tmpl[] = "/tmp/lumbo-fishers-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string cmd = "sim --seed 2 --seconds 300 --data-dir " + dir + " --script " +
                            std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/fishers.txt";
    const auto run = apptest::lumbo(cmd);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line : {"fisher-spawned #1", "fisher-site #1 site 0", "fisher-queued #1 loket 0 place 0",
                             "fisher-let-in #1 by player hours 2 fee 30", "fisher-seated #1",
                             " #1 attempt 3 paid", "fisher-leaving #1", "fisher-despawned #1"})
        EXPECT_TRUE(run.has(line)) << line << "\n" << run.out;

    // Each money line follows a fee or a catch of exactly its size.
    std::istringstream in(run.out);
    std::string text;
    // money is -1 until the first balance is read. owed gathers the fees and catches named since
    // the last balance line.
    long long money = -1, owed = 0;
    int changes = 0;
    const std::regex fee(R"(fee (\d+))"), paid(R"(paid (\d+))"), balance(R"(\] money (\d+))");
    while (std::getline(in, text)) {
        std::smatch m;
        // The short circuit lets a line add one amount at most, and m holds the match of whichever
        // pattern hit: "fee 30" adds 30.
        if (std::regex_search(text, m, fee) || std::regex_search(text, m, paid)) owed += std::stoll(m[1]);
        if (std::regex_search(text, m, balance)) {
            const long long now = std::stoll(m[1]);
            // The first balance has nothing to be compared with. It only sets the starting point,
            // and whatever was owed before it is dropped.
            if (money >= 0) {
                // After a balance of 1000, a fee of 30 and a catch paid 200 the next balance has
                // to be 1230: 1230 - 1000 equals the 230 owed. A change no line explains, or a
                // named amount that never arrives, breaks the equality.
                EXPECT_EQ(now - money, owed) << text;
                ++changes;
            }
            money = now;
            owed = 0;
        }
    }
    // Without this a transcript with hardly any balance lines would pass, since the loop would
    // have compared next to nothing.
    EXPECT_GT(changes, 3);

    // The folder goes before the second run because cmd names the same path. Records left by the
    // first run would otherwise be the second one's starting state.
    std::filesystem::remove_all(dir);
    const auto second = apptest::lumbo(cmd);
    EXPECT_EQ(second.out, run.out) << "the same seed on a fresh folder gives the same run";
    std::filesystem::remove_all(dir);
}

TEST(FisherSim, FishersCarriedToTheVillageComeBackWhereTheyWere) {
    char tmpl[] = "/tmp/lumbo-carried-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const auto run = apptest::lumbo("sim --seed 3 --seconds 160 --data-dir " + dir + " --script " +
                                    std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/fishers_carried.txt");
    // Everything needed is already in run.out, so the folder can go before the first assertion
    // that might end the test early.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(run.status, 0) << run.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.out, m,
                                  std::regex(R"(fishers-carried (\d+) seated or entering, (\d+) queueing)")))
        << run.out;
    const int seated = std::stoi(m[1]), queueing = std::stoi(m[2]);
    // Both groups must have somebody in them, or the list comparisons below would hold for two
    // empty lists.
    ASSERT_GE(seated, 1) << run.out;
    ASSERT_GE(queueing, 1) << run.out;
    const auto village = run.at("scene-load Kampung");
    // The search starts at the village load, so the first load of the pond map is not mistaken for
    // the return. If the village load is missing, village is npos, the search from there gives
    // npos too, and the one assertion below catches both cases.
    const auto back = run.at("scene-load Lumbo", village);
    ASSERT_NE(back, std::string::npos) << run.out;
    const std::string before = run.out.substr(0, village), after = run.out.substr(back);

    // Every fishing fisher carried out sits down on the same seat; the queue keeps its order.
    std::vector<std::string> seats, restoredSeats, places, restoredPlaces;
    // The group leaves out the fisher's number and keeps the place: "fisher-carried #4 fishing
    // site 0 seat 1,0" yields "0 seat 1,0". Carried and restored lines thus give equal strings
    // when the place is equal.
    const std::regex carriedSeat(R"(fisher-carried #\d+ fishing site (\d+ seat \d+,\d+))"),
        restoredSeat(R"(fisher-restored #\d+ fishing site (\d+ seat \d+,\d+))"),
        carriedPlace(R"(fisher-carried #\d+ queueing site (\d+ place \d+))"),
        restoredPlace(R"(fisher-restored #\d+ queueing site (\d+ place \d+))");
    // Collects the first group of every match in transcript order. The iterators point into text,
    // so the caller's string has to outlive the call.
    auto all = [](const std::string& text, const std::regex& re) {
        std::vector<std::string> out;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
            out.push_back((*it)[1]);
        return out;
    };
    // Vector equality compares order as well as content, so a swap of two fishers in the queue
    // would show here.
    EXPECT_EQ(all(before, carriedSeat), all(after, restoredSeat));
    EXPECT_EQ(all(before, carriedPlace), all(after, restoredPlace));
    // This pattern takes seated and queueing fishers alike, so nobody counted on the way out may
    // be lost or doubled on the way back.
    EXPECT_EQ(static_cast<int>(all(after, std::regex(R"(fisher-restored (#\d+))")).size()),
              seated + queueing);
}

// Fisher numbers are given once per run: after a map change the next fisher takes the next
// number, so no two lives share one in the transcript.
TEST(FisherSim, FisherNumbersRunOnAcrossMapChanges) {
    char tmpl[] = "/tmp/lumbo-numbers-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const std::string script = dir + "/script.txt";
    {
        std::FILE* f = std::fopen(script.c_str(), "w");
        std::fputs("30 loadmap Kampung\n40 loadmap Lumbo\n", f);
        std::fclose(f);
    }
    const auto run =
        apptest::lumbo("sim --seed 2 --seconds 70 --data-dir " + dir + "/data --script " + script);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(run.status, 0) << run.out;
    const auto back = run.at("scene-load Lumbo", run.at("scene-load Kampung"));
    ASSERT_NE(back, std::string::npos) << run.out;
    std::vector<std::string> numbers;
    const std::regex spawned(R"(fisher-spawned (#\d+))");
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), spawned);
         it != std::sregex_iterator(); ++it)
        numbers.push_back((*it)[1]);
    ASSERT_GE(numbers.size(), 2u) << run.out;
    // Sorting puts equal numbers side by side for adjacent_find. The order is that of text, with
    // "#10" before "#2", which does not matter for finding duplicates.
    std::vector<std::string> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << run.out;
    // Unless a fisher spawns after the return, the uniqueness check would cover only numbers given
    // before the second map change.
    EXPECT_NE(run.out.find("fisher-spawned", back), std::string::npos) << "a fisher came after the return";
}

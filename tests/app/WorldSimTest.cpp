// A day of the clock and the weather through the real lumbo binary: the transcript tells the
// periods, the day, the nap, the shower and the fireworks, and the state hash repeats.
#include "LumboProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string tempDir() {
    char tmpl[] = "/tmp/lumbo-world-XXXXXX";
    return mkdtemp(tmpl);
}

std::string hashOf(const std::string& out) {
    auto pos = out.rfind("state-hash: ");
    return pos == std::string::npos ? "" : out.substr(pos);
}

} // namespace

TEST(WorldSim, ADayWithANapAShowerAndTheFireworksRepeats) {
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/tests/app/scripts/day_and_weather.txt";
    const std::string a = tempDir(), b = tempDir();
    const auto run = apptest::lumbo("sim --seed 5 --seconds 72 --data-dir " + a + " --script " + script);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const char* line :
         {"Settings: rain on", "clock 12.0", "rain-start", "rain shower", "rain-stop", "interact-press Tidur",
          "sleep Noon", "wake Night 18.18", "period Night 18.18 day 0", "firework-launch Launcher0",
          "fireworks-start 21", "day 1 Tuesday", "fireworks-end", "period Morning",
          "clock 05.57 Morning day 1 Tuesday"})
        EXPECT_TRUE(run.has(line)) << line << "\n" << run.out;
    EXPECT_FALSE(run.has("script line")) << run.out; // every command ran
    // The nap comes before the wake and nothing of the night before it.
    EXPECT_LT(run.out.find("sleep Noon"), run.out.find("wake Night"));
    const auto again = apptest::lumbo("sim --seed 5 --seconds 72 --data-dir " + b + " --script " + script);
    EXPECT_EQ(hashOf(run.out), hashOf(again.out));
    EXPECT_FALSE(hashOf(run.out).empty());
    std::filesystem::remove_all(a);
    std::filesystem::remove_all(b);
}

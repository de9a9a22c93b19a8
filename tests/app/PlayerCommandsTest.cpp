// Drives the player through the real lumbo binary.
#include "LumboProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Each call makes a new folder, which the calling test has to remove itself.
std::string tempDir() {
    char tmpl[] = "/tmp/lumbo-player-XXXXXX";
    return mkdtemp(tmpl);
}

// Opening with "w" replaces an earlier script in the same folder, so a test can write a second one
// for its next run.
std::string writeScript(const std::string& dir, const std::string& text) {
    std::string path = dir + "/script.txt";
    FILE* f = fopen(path.c_str(), "w");
    fputs(text.c_str(), f);
    fclose(f);
    return path;
}

// Takes the last state hash together with all that is printed after it, or an empty string if the
// run printed none.
std::string hashOf(const std::string& out) {
    auto pos = out.rfind("state-hash: ");
    return pos == std::string::npos ? "" : out.substr(pos);
}

} // namespace

TEST(PlayerCommands, WalkingFromTheSpawnToTheBoothOffersLoketAndThePressUsesIt) {
    std::string a = tempDir(), b = tempDir();
    const std::string script = std::string(LUMBO_SOURCE_DIR) + "/docs/scripts/walk-to-booth.txt";
    apptest::SimRun r = apptest::lumbo("sim --seconds 20 --data-dir " + a + " --script " + script);
    ASSERT_EQ(r.status, 0) << r.out;
    // Each search starts where the previous one matched, so finding all of them also proves their
    // order. A miss carries on: a search from npos gives npos again.
    auto walk = r.at("walk -1 0.485 5.0");
    auto offer = r.out.find("interact-offer Loket", walk);
    auto press = r.out.find("interact-press Loket", offer);
    ASSERT_NE(walk, std::string::npos) << r.out;
    ASSERT_NE(offer, std::string::npos) << r.out;
    ASSERT_NE(press, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("screen loket 0 opened", press), std::string::npos);
    // The same inputs give the same run; the player's place is in the hash.
    apptest::SimRun again = apptest::lumbo("sim --seconds 20 --data-dir " + b + " --script " + script);
    // The second run has its own folder, so nothing saved by the first can influence it. As the
    // folder names differ, equality also requires that the transcript does not print them.
    EXPECT_EQ(r.out, again.out);
    std::string c = tempDir();
    apptest::SimRun stood =
        apptest::lumbo("sim --seconds 20 --data-dir " + c + " --script " + writeScript(c, "17 interact\n"));
    // This player presses interact at 17 seconds without having walked, so its hash must differ
    // from the walker's. That shows the hash really depends on the inputs.
    EXPECT_NE(hashOf(stood.out), hashOf(r.out));
    EXPECT_NE(stood.out.find("no interaction offered"), std::string::npos) << stood.out;
    for (auto& d : {a, b, c})
        std::filesystem::remove_all(d);
}

TEST(PlayerCommands, ViewsJumpSprintTeleportAndBadArguments) {
    std::string dir = tempDir();
    apptest::SimRun r = apptest::lumbo(
        "sim --seconds 16 --data-dir " + dir + " --script " +
        writeScript(dir, "11 view third\n11.1 sprint on\n11.2 jump\n11.3 look 30 5\n12 teleport Warung\n"
                         "12.5 view first\n13 walk 2 0\n13 view sideways\n13 sprint maybe\n"
                         "13 teleport Nowhere\n"));
    ASSERT_EQ(r.status, 2) << r.out; // "walk 2 0" lacks its seconds: the script is refused at load
    // The incomplete walk is gone and the three faulty commands carry a leading "!". The run then
    // ends with status 0 although each of them is rejected, and their messages can be looked up in
    // the transcript.
    r = apptest::lumbo("sim --seconds 16 --data-dir " + dir + " --script " +
                       writeScript(dir, "11 view third\n11.1 sprint on\n11.2 jump\n11.3 look 30 5\n"
                                        "12 teleport Warung\n12.5 view first\n13 !view sideways\n"
                                        "13 !sprint maybe\n13 !teleport Nowhere\n"));
    ASSERT_EQ(r.status, 0) << r.out;
    for (const char* line : {"view third", "sprint on", "jump", "look 30 5", "teleport Warung", "view first",
                             "view needs first or third", "sprint needs on or off", "no object 'Nowhere'"})
        EXPECT_TRUE(r.has(line)) << line << "\n" << r.out;
    std::filesystem::remove_all(dir);
}

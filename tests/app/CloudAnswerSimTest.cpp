// Headless runs answer cloud commits on fixed frames, so the disk's speed changes nothing a
// replay prints or saves.
#include "../support/TempDir.h"
#include "app/CommandLine.h"
#include "app/GameHost.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/CloudSave.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// What two runs are compared by: the transcript lines, the final state hash and the number of
// cloud commits.
struct Played {
    std::vector<std::string> lines;
    std::string hash;
    int commits = 0;
};

// 35 game seconds from the start, as `lumbo sim` plays them (three auto-saves on the map).
Played playHere(std::function<void()> beforeFileWork) {
    using namespace engine;
    testing_support::TempDir dir;
    Played out;
    auto parsed = app::ParseCommandLine({"sim", "--seed", "1", "--data-dir", dir.Path().string()});
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    Log::SetPrintToStderr(false);
    {
        app::GameHost host(parsed.options);
        World& world = host.world();
        // Wall-clock time is tied to game time, so timestamps repeat from run to run: at 12.5 game
        // seconds the clock reads the fixed start plus 12500 milliseconds.
        Clock::SetSource([&world] {
            return 1767225600000 + static_cast<int64_t>(std::llround(world.time().time * 1000));
        });
        // The lines go to the sink and from there into the result, so the transcript need not hold
        // them as well.
        world.transcript().SetKeepLines(false);
        world.transcript().SetSink([&](const std::string& line) { out.lines.push_back(line); });
        // Log messages are added to the transcript at their game time, so a run that logs
        // something different also differs in its lines.
        const int listener =
            Log::AddListener([&world](const std::string& message, const std::string&, LogType type) {
                world.transcript().Add(world.time().time,
                                       std::string("log ") + Log::TypeLabel(type) + ": " + message);
            });
        auto* cloud = world.FindSystem<CloudSave>();
        // The hook is set before Boot, so it is in place for any commit the run makes.
        cloud->SetBeforeFileWork(beforeFileWork);
        std::string error;
        EXPECT_TRUE(host.Boot(error)) << error;
        // 35 seconds at 60 steps each makes 2100 steps of fixed length, whatever real time they
        // take.
        for (int i = 0; i < 35 * 60; ++i)
            world.Step(1.f / 60.f);
        out.hash = host.StateHashHex();
        out.commits = cloud->commits();
        // The listener and the sink hold references to the world and the result, so both are
        // detached while these still exist.
        Log::RemoveListener(listener);
        world.transcript().SetSink(nullptr);
        cloud->SetBeforeFileWork(nullptr);
    }
    // The clock source refers to the world destroyed with the block above, so it must not stay
    // installed.
    Clock::SetSource(nullptr);
    Log::SetPrintToStderr(true);
    return out;
}

// In a child process, so each run starts from the same fresh state as a `lumbo sim` does.
Played play(std::function<void()> beforeFileWork) {
    testing_support::TempDir out;
    const std::string file = out.File("played.txt");
    // The child has its own copy of memory, so its result can only come back through the file: the
    // hash, the commit count, then one transcript line per row.
    const pid_t child = fork();
    if (child == 0) {
        const Played p = playHere(beforeFileWork);
        std::ofstream f(file);
        f << p.hash << '\n' << p.commits << '\n';
        for (const auto& line : p.lines)
            f << line << '\n';
        f.close();
        // _exit ends the child without running the test program's cleanup, so the temporary
        // directory stays for the parent to read. It does not flush streams either, which is why
        // the file is closed first; a failed write becomes exit code 1.
        _exit(f ? 0 : 1);
    }
    int status = 0;
    // Waiting for the child ensures that the file is complete before it is read.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Played p;
    std::ifstream f(file);
    std::string commits;
    std::getline(f, p.hash);
    std::getline(f, commits);
    p.commits = std::atoi(commits.c_str());
    for (std::string line; std::getline(f, line);)
        p.lines.push_back(line);
    return p;
}

} // namespace

TEST(CloudAnswerSim, ASlowDiskChangesNeitherTheTranscriptNorTheStateHash) {
    const Played quick = play(nullptr);
    // The delay runs before the cloud's file work and takes real time only; game time advances by
    // the fixed steps alone.
    const Played slow = play([] { std::this_thread::sleep_for(std::chrono::milliseconds(25)); });
    // Without commits the delay would have touched nothing, and equal runs would prove nothing.
    ASSERT_GT(quick.commits, 2) << "the run saved to the cloud";
    EXPECT_EQ(slow.commits, quick.commits);
    EXPECT_EQ(slow.hash, quick.hash);
    // Equal sizes are asserted first, since the loop indexes both lists by one counter.
    ASSERT_EQ(slow.lines.size(), quick.lines.size());
    for (std::size_t i = 0; i < quick.lines.size(); ++i)
        ASSERT_EQ(slow.lines[i], quick.lines[i]) << "line " << i;
}

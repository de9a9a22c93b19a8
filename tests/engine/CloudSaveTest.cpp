/*
 * Runs the cloud save service on a temporary folder and checks its answers and the files it
 * leaves. Requests answer through callbacks on later frames, so a test makes a request, steps
 * enough frames and only then looks at the result. A save is a chain: sign in, open a snapshot,
 * then commit with the metadata the open handed over, which ties the commit to the version it was
 * based on. File work runs behind the answers, so tests flush before counting writes or handing
 * the folder to another service.
 */
#include "engine/platform/CloudSave.h"
#include "engine/core/Application.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

using namespace engine;

namespace {

std::vector<uint8_t> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}
std::string textOf(const std::vector<uint8_t>& b) {
    return {b.begin(), b.end()};
}

struct CloudFixture : ::testing::Test {
    std::string dir;
    HeadlessDriver d;
    CloudSave* cloud = nullptr;
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so it needs a writable array and not a
        // string literal.
        char tmpl[] = "/tmp/lumbo-cloud-XXXXXX";
        dir = mkdtemp(tmpl);
        // Reachability is static state which a test below changes; each test starts from the
        // defaults.
        Application::Reset();
        cloud = d.world().AddSystem<CloudSave>(dir, CloudMode::SignedIn);
    }
    void TearDown() override {
        cloud->Flush(); // the file work runs behind the answers
        // Comes after the flush, so that no queued write of the service lands in the folder while
        // it is being removed.
        std::filesystem::remove_all(dir);
    }

    // Returns false both for a refusal and for an answer that has not come within the two frames.
    // The callback writes to a local, so it must have run before this returns.
    bool signIn() {
        bool ok = false;
        cloud->SignInSilently([&](SignInStatus s) { ok = s == SignInStatus::Success; });
        d.Frames(2);
        return ok;
    }
    // Opens, commits and returns the status of whichever step ended the chain. The callbacks hold
    // the arguments and the result by reference, which is sound only while this call is on the
    // stack; the four frames leave room for both answers, the open's and then the commit's.
    SnapshotStatus commit(const std::string& name, const std::string& text, double playTime = 0) {
        // Also what the caller gets if no callback runs at all.
        SnapshotStatus result = SnapshotStatus::InternalError;
        cloud->Open(name, DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                    [&](SnapshotStatus s, SnapshotMetadata m) {
                        if (s != SnapshotStatus::Success) {
                            result = s;
                            return;
                        }
                        cloud->CommitUpdate(m, {std::string("Save test"), playTime}, bytesOf(text),
                                            [&](SnapshotStatus c, SnapshotMetadata) { result = c; });
                    });
        d.Frames(4);
        return result;
    }
};

} // namespace

TEST_F(CloudFixture, SignInFollowsTheMode) {
    struct Case {
        CloudMode mode;
        bool silent, manual;
    };
    // SignedOut refuses only the silent way, and Offline refuses both. Failing still signs in: its
    // failures show up in snapshot calls, as a later test checks.
    for (Case c : {Case{CloudMode::SignedIn, true, true}, Case{CloudMode::SignedOut, false, true},
                   Case{CloudMode::Offline, false, false}, Case{CloudMode::Failing, true, true}}) {
        cloud->SetMode(c.mode);
        // Ends the sign-in of the case before, which would otherwise still count as authenticated
        // here.
        cloud->SignOut();
        EXPECT_EQ(signIn(), c.silent);
        // Checked before the manual sign-in, which succeeds in SignedOut mode and would change the
        // answer.
        EXPECT_EQ(cloud->IsAuthenticated(), c.silent);
        bool manual = false;
        cloud->SignInManually([&](SignInStatus s) { manual = s == SignInStatus::Success; });
        d.Frames(2);
        EXPECT_EQ(manual, c.manual);
    }
}

TEST_F(CloudFixture, AnswersComeOnALaterFrame) {
    bool answered = false;
    cloud->SignInSilently([&](SignInStatus) { answered = true; });
    // The callback must not run inside the call itself; callers may rely on their own code
    // finishing first.
    EXPECT_FALSE(answered);
    d.Frame();
    EXPECT_TRUE(answered);
}

TEST_F(CloudFixture, CommitThenReadRoundTripsBytesAndDescription) {
    ASSERT_TRUE(signIn());
    // The accented letter puts bytes outside ASCII into the text, so the round trip covers more
    // than plain characters.
    std::string text = "{\"PlayerName\":\"Adé\",\"Money\":15}";
    ASSERT_EQ(commit("UserData", text), SnapshotStatus::Success);
    EXPECT_EQ(textOf(cloud->Peek("UserData")), text);
    EXPECT_EQ(cloud->PeekMetadata("UserData")->description, "Save test");
    std::vector<uint8_t> read;
    cloud->Open("UserData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                [&](SnapshotStatus s, SnapshotMetadata m) {
                    // An ASSERT in a lambda leaves only the lambda. The read then never starts,
                    // and the comparison after the frames fails as well.
                    ASSERT_EQ(s, SnapshotStatus::Success);
                    cloud->ReadBinaryData(m, [&](SnapshotStatus, std::vector<uint8_t> b) { read = b; });
                });
    d.Frames(3);
    EXPECT_EQ(textOf(read), text);
    for (auto& e : std::filesystem::directory_iterator(dir + "/cloud"))
        EXPECT_NE(e.path().extension(), ".tmp") << "temporary file left behind: " << e.path();
}

TEST_F(CloudFixture, AMissingSnapshotOpensAndReadsEmpty) {
    ASSERT_TRUE(signIn());
    // Starts false, so the test passes only if the read callback really ran and brought no bytes.
    bool empty = false;
    cloud->Open("OtherData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                [&](SnapshotStatus s, SnapshotMetadata m) {
                    ASSERT_EQ(s, SnapshotStatus::Success);
                    cloud->ReadBinaryData(m,
                                          [&](SnapshotStatus, std::vector<uint8_t> b) { empty = b.empty(); });
                });
    d.Frames(3);
    EXPECT_TRUE(empty);
}

TEST_F(CloudFixture, FailuresAndRefusals) {
    // Nothing has signed in yet: SetUp only chooses the mode, so the commit is refused at this
    // point.
    EXPECT_EQ(commit("UserData", "{}"), SnapshotStatus::NotAuthenticated);
    ASSERT_TRUE(signIn());
    EXPECT_EQ(commit("../escape", "{}"), SnapshotStatus::BadName);
    EXPECT_EQ(commit("a/b", "{}"), SnapshotStatus::BadName);
    // Arms a single failure for this name. The commit below uses it up in its open, and the one
    // after that goes through.
    cloud->FailNextOpen("UserData");
    EXPECT_EQ(commit("UserData", "{}"), SnapshotStatus::InternalError);
    EXPECT_EQ(commit("UserData", "{}"), SnapshotStatus::Success); // only the next one failed
    Application::internetReachability() = NetworkReachability::NotReachable;
    EXPECT_EQ(commit("UserData", "{}"), SnapshotStatus::NetworkError);
    // Restores the network, so that the next failure comes from the mode alone.
    Application::Reset();
    cloud->SetMode(CloudMode::Failing);
    EXPECT_EQ(commit("UserData", "{}"), SnapshotStatus::InternalError);
    EXPECT_FALSE(std::filesystem::exists(dir + "/../escape.snap"));
}

TEST_F(CloudFixture, ConflictingCommitsResolveToTheLongestPlayTime) {
    ASSERT_TRUE(signIn());
    ASSERT_EQ(commit("MissionData", "{\"v\":0}"), SnapshotStatus::Success);
    // Two opens of the same version, both committed: the second is a conflict.
    std::vector<SnapshotMetadata> opened;
    for (int i = 0; i < 2; ++i)
        cloud->Open("MissionData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                    [&](SnapshotStatus, SnapshotMetadata m) { opened.push_back(m); });
    d.Frames(2);
    ASSERT_EQ(opened.size(), 2u);
    // The longer play time is committed first on purpose: if the latest commit simply won, the
    // read would give 2 instead of 1.
    cloud->CommitUpdate(opened[0], {std::nullopt, 500.0}, bytesOf("{\"v\":1}"), nullptr);
    // Based on the version that the commit above has already replaced, which makes it the
    // conflict. A null callback is allowed when the answer does not matter.
    cloud->CommitUpdate(opened[1], {std::nullopt, 100.0}, bytesOf("{\"v\":2}"), nullptr);
    d.Frames(2);
    std::vector<uint8_t> read;
    // This open settles the conflict by its resolution argument: 500 beats 100, so the first
    // commit's bytes are read.
    cloud->Open("MissionData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                [&](SnapshotStatus, SnapshotMetadata m) {
                    cloud->ReadBinaryData(m, [&](SnapshotStatus, std::vector<uint8_t> b) { read = b; });
                });
    d.Frames(3);
    EXPECT_EQ(textOf(read), "{\"v\":1}");
}

namespace {
// Creates missing parent folders and replaces an existing file. The stream is a temporary that
// closes at the end of its statement, so the file is complete on return.
void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
} // namespace

TEST_F(CloudFixture, TiesBetweenConflictsGoToTheLaterCommit) {
    ASSERT_TRUE(signIn());
    ASSERT_EQ(commit("MissionData", "{\"v\":0}"), SnapshotStatus::Success);
    // Eleven commits on one open version: ten conflicts, numbered 1 to 10, all of equal play time.
    std::vector<SnapshotMetadata> opened;
    // All opens are made before any commit, so the eleven metadata values name the same version.
    for (int i = 0; i < 11; ++i)
        cloud->Open("MissionData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                    [&](SnapshotStatus, SnapshotMetadata m) { opened.push_back(m); });
    d.Frames(2);
    ASSERT_EQ(opened.size(), 11u);
    // The first commit, v 1, becomes the current version; the others become conflicts 1 to 10
    // holding v 2 to v 11. Ten are needed because, compared as text, "conflict-10" sorts before
    // "conflict-2": such an order would put conflict-9 last and pick v 10.
    for (int i = 0; i < 11; ++i)
        cloud->CommitUpdate(opened[i], {std::nullopt, 100.0},
                            bytesOf("{\"v\":" + std::to_string(i + 1) + "}"), nullptr);
    d.Frames(2);
    // The files must be on disk before they are looked for, and before the second service reads
    // the folder.
    cloud->Flush();
    EXPECT_TRUE(std::filesystem::exists(dir + "/cloud/MissionData.conflict-10.snap"));
    // A fresh service reads the folder as a restarted game would.
    auto& restarted = *d.world().AddSystem<CloudSave>(dir, CloudMode::SignedIn);
    // The helpers and TearDown work through this pointer, so from here on they sign in and flush
    // the new service. The old one has been flushed above.
    cloud = &restarted;
    ASSERT_TRUE(signIn());
    std::vector<uint8_t> read;
    cloud->Open("MissionData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                [&](SnapshotStatus, SnapshotMetadata m) {
                    cloud->ReadBinaryData(m, [&](SnapshotStatus, std::vector<uint8_t> b) { read = b; });
                });
    d.Frames(3);
    EXPECT_EQ(textOf(read), "{\"v\":11}") << "conflict-10 came after conflict-2";
    cloud->Flush();
    // Settling the conflict also removes its file, so it is not weighed again at the next start.
    EXPECT_FALSE(std::filesystem::exists(dir + "/cloud/MissionData.conflict-10.snap"));
}

TEST_F(CloudFixture, UnchangedBytesWriteNothingAndLeftoverTempFilesGo) {
    // Stand for a write cut short by a crash: a temporary file for the contents and one for the
    // metadata.
    writeFile(dir + "/cloud/UserData.snap.tmp", "half a wri");
    writeFile(dir + "/cloud/UserData.meta.tmp", "{");
    ASSERT_TRUE(signIn());
    ASSERT_EQ(commit("UserData", "{\"a\":1}", 5), SnapshotStatus::Success);
    EXPECT_FALSE(std::filesystem::exists(dir + "/cloud/UserData.snap.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/cloud/UserData.meta.tmp"));
    cloud->Flush();
    // A commit writes two files, the .snap contents and the .meta description.
    EXPECT_EQ(cloud->fileWrites(), 2);
    // Only the play time differs, 9 instead of 5. Equal bytes are enough to skip both files and to
    // keep the version at 1.
    ASSERT_EQ(commit("UserData", "{\"a\":1}", 9), SnapshotStatus::Success);
    cloud->Flush();
    EXPECT_EQ(cloud->fileWrites(), 2) << "the same bytes again";
    EXPECT_EQ(cloud->PeekMetadata("UserData")->version, 1u);
    // New bytes write both files again, so the count goes from 2 to 4.
    ASSERT_EQ(commit("UserData", "{\"a\":2}", 9), SnapshotStatus::Success);
    cloud->Flush();
    EXPECT_EQ(cloud->fileWrites(), 4);
}

TEST_F(CloudFixture, AnUnreadableSnapshotFailsItsReadAndCanBeKeptAside) {
    struct Case {
        const char* name;
        // Damages the folder given. A plain function pointer, so the lambdas in the table cannot
        // capture anything.
        void (*make)(const std::string& cloudDir);
    };
    const Case cases[] = {
        {"contents are a folder",
         [](const std::string& c) { std::filesystem::create_directories(c + "/UserData.snap/inner"); }},
        {"metadata member of the wrong type",
         [](const std::string& c) {
             writeFile(c + "/UserData.snap", "{}");
             writeFile(c + "/UserData.meta", R"({"description":"x","playedTime":"long","version":1})");
         }},
        {"negative version",
         [](const std::string& c) {
             writeFile(c + "/UserData.snap", "{}");
             writeFile(c + "/UserData.meta", R"({"version":-1})");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char tmpl[] = "/tmp/lumbo-cloud-XXXXXX";
        const std::string folder = mkdtemp(tmpl);
        // The damage is in place before the service is created on the folder, as it would be for a
        // game starting up with it.
        c.make(folder + "/cloud");
        auto* service = d.world().AddSystem<CloudSave>(folder, CloudMode::SignedIn);
        service->SignInSilently(nullptr);
        d.Frames(2);
        // Each starts at the opposite of what is expected, so a callback that never runs fails the
        // test.
        SnapshotStatus opened = SnapshotStatus::InternalError, read = SnapshotStatus::Success;
        service->Open("UserData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                      [&](SnapshotStatus s, SnapshotMetadata m) {
                          opened = s;
                          service->ReadBinaryData(m,
                                                  [&](SnapshotStatus r, std::vector<uint8_t>) { read = r; });
                      });
        d.Frames(3);
        EXPECT_EQ(opened, SnapshotStatus::Success) << "a later save may still replace it";
        EXPECT_EQ(read, SnapshotStatus::InternalError);
        EXPECT_TRUE(service->Unreadable("UserData"));
        // Moves the damaged snapshot to a numbered name and returns that name. The old name is
        // then free, as the check on Exists shows.
        EXPECT_EQ(service->KeepAside("UserData"), "UserData.unreadable-1");
        // Keeping aside is file work too, so it has to finish before the files are checked and the
        // folder is removed.
        service->Flush();
        EXPECT_TRUE(std::filesystem::exists(folder + "/cloud/UserData.unreadable-1.snap"));
        EXPECT_FALSE(service->Exists("UserData"));
        std::filesystem::remove_all(folder);
    }
}

namespace {
// A disk that holds every piece of file work until released (or until a few seconds pass, so a
// frame that waits for it shows as an early answer instead of hanging the test).
struct HeldDisk {
    // Guards the flag and the counter: hold runs where the file work is done, while release and
    // waitStarted are called from the test.
    std::mutex m;
    std::condition_variable cv;
    // Stays true once set, so file work that comes after the release passes straight through.
    bool released = false;
    int started = 0;
    void hold() {
        std::unique_lock lock(m);
        ++started;
        // One condition variable serves both directions: this wakes waitStarted, and release wakes
        // hold.
        cv.notify_all();
        // The predicate is tested before waiting, so a release that came first is not missed, and
        // a spurious wake-up does not let the work through.
        cv.wait_for(lock, std::chrono::seconds(3), [this] { return released; });
    }
    void release() {
        std::lock_guard lock(m);
        released = true;
        cv.notify_all();
    }
    // False if no file work has begun within three seconds.
    bool waitStarted() {
        std::unique_lock lock(m);
        return cv.wait_for(lock, std::chrono::seconds(3), [this] { return started > 0; });
    }
};
} // namespace

TEST_F(CloudFixture, InPlayACommitAnswersOnceWrittenAndNoFrameWaitsForTheDisk) {
    ASSERT_TRUE(signIn());
    // Answers now wait for the write to end, whichever frame that is, instead of coming on a fixed
    // frame.
    cloud->SetAnswerWhenWritten(true);
    HeldDisk disk;
    // The hook refers to a local, so it has to be cleared before the test returns: TearDown still
    // flushes the service afterwards.
    cloud->SetBeforeFileWork([&] { disk.hold(); });
    bool answered = false;
    SnapshotStatus status = SnapshotStatus::InternalError;
    cloud->Open("UserData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                [&](SnapshotStatus, SnapshotMetadata m) {
                    cloud->CommitUpdate(m, {}, bytesOf("{\"Money\":1}"),
                                        [&](SnapshotStatus s, SnapshotMetadata) {
                                            answered = true;
                                            status = s;
                                        });
                });
    d.Frames(2);
    // Makes sure the write has reached the hook. Without this the frames below could pass before
    // it began and would prove nothing.
    ASSERT_TRUE(disk.waitStarted());
    // The disk is stuck: frames go on, and the answer does not come before the file is there.
    d.Frames(30);
    EXPECT_FALSE(answered) << "a frame waited for the held write";
    EXPECT_FALSE(std::filesystem::exists(dir + "/cloud/UserData.snap"));
    disk.release();
    // The write ends by the real clock, not by frames, so each turn sleeps 1 ms; the limit of 3000
    // turns keeps a lost answer from hanging the test.
    for (int i = 0; i < 3000 && !answered; ++i) {
        d.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(answered);
    EXPECT_EQ(status, SnapshotStatus::Success);
    EXPECT_TRUE(std::filesystem::exists(dir + "/cloud/UserData.snap")) << "a success is on disk";
    // A failed write answers as failed, also when polled for.
    cloud->SetBeforeFileWork(nullptr);
    std::filesystem::remove_all(dir + "/cloud");
    // With a plain file in the folder's place, nothing can be created below it, so the next write
    // must fail.
    writeFile(dir + "/cloud", "a file where the folder goes");
    answered = false;
    cloud->Open("UserData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                [&](SnapshotStatus, SnapshotMetadata m) {
                    // The bytes differ from the first commit on purpose: unchanged bytes write
                    // nothing, so there would be no write to fail.
                    cloud->CommitUpdate(m, {}, bytesOf("{\"Money\":2}"),
                                        [&](SnapshotStatus s, SnapshotMetadata) {
                                            answered = true;
                                            status = s;
                                        });
                });
    for (int i = 0; i < 3000 && !answered; ++i) {
        d.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(answered);
    EXPECT_EQ(status, SnapshotStatus::InternalError);
}

TEST_F(CloudFixture, HeadlessACommitAnswersOnItsFixedFrameHoweverSlowTheDisk) {
    ASSERT_TRUE(signIn());
    // Answering when written is left off here, so the answer belongs to a fixed frame and that
    // frame has to wait out the 40 ms.
    cloud->SetBeforeFileWork([] { std::this_thread::sleep_for(std::chrono::milliseconds(40)); });
    // Frame numbers are not negative, so -1 marks a callback that has not run.
    int64_t answeredAt = -1;
    int64_t committedAt = -1;
    cloud->Open("UserData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                [&](SnapshotStatus, SnapshotMetadata m) {
                    committedAt = d.world().time().frameCount;
                    cloud->CommitUpdate(
                        m, {}, bytesOf("{\"Money\":1}"), [&](SnapshotStatus s, SnapshotMetadata) {
                            EXPECT_EQ(s, SnapshotStatus::Success);
                            answeredAt = d.world().time().frameCount;
                            // Checked inside the answer: the file is already there at that moment,
                            // not merely by the end of the test.
                            EXPECT_TRUE(std::filesystem::exists(dir + "/cloud/UserData.snap"));
                        });
                });
    d.Frames(4);
    ASSERT_GE(committedAt, 0);
    // Exactly one frame after the commit, which keeps headless runs repeatable at any disk speed.
    EXPECT_EQ(answeredAt, committedAt + 1);
}

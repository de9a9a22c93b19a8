#include "engine/platform/CloudSave.h"
#include "engine/core/Application.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <filesystem>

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
        char tmpl[] = "/tmp/lumbo-cloud-XXXXXX";
        dir = mkdtemp(tmpl);
        Application::Reset();
        cloud = d.world().AddSystem<CloudSave>(dir, CloudMode::SignedIn);
    }
    void TearDown() override {
        cloud->Flush(); // the file work runs behind the answers
        std::filesystem::remove_all(dir);
    }

    bool signIn() {
        bool ok = false;
        cloud->SignInSilently([&](SignInStatus s) { ok = s == SignInStatus::Success; });
        d.Frames(2);
        return ok;
    }
    SnapshotStatus commit(const std::string& name, const std::string& text, double playTime = 0) {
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
    for (Case c : {Case{CloudMode::SignedIn, true, true}, Case{CloudMode::SignedOut, false, true},
                   Case{CloudMode::Offline, false, false}, Case{CloudMode::Failing, true, true}}) {
        cloud->SetMode(c.mode);
        cloud->SignOut();
        EXPECT_EQ(signIn(), c.silent);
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
    EXPECT_FALSE(answered);
    d.Frame();
    EXPECT_TRUE(answered);
}

TEST_F(CloudFixture, CommitThenReadRoundTripsBytesAndDescription) {
    ASSERT_TRUE(signIn());
    std::string text = "{\"PlayerName\":\"Adé\",\"Money\":15}";
    ASSERT_EQ(commit("UserData", text), SnapshotStatus::Success);
    EXPECT_EQ(textOf(cloud->Peek("UserData")), text);
    EXPECT_EQ(cloud->PeekMetadata("UserData")->description, "Save test");
    std::vector<uint8_t> read;
    cloud->Open("UserData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                [&](SnapshotStatus s, SnapshotMetadata m) {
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
    EXPECT_EQ(commit("UserData", "{}"), SnapshotStatus::NotAuthenticated);
    ASSERT_TRUE(signIn());
    EXPECT_EQ(commit("../escape", "{}"), SnapshotStatus::BadName);
    EXPECT_EQ(commit("a/b", "{}"), SnapshotStatus::BadName);
    cloud->FailNextOpen("UserData");
    EXPECT_EQ(commit("UserData", "{}"), SnapshotStatus::InternalError);
    EXPECT_EQ(commit("UserData", "{}"), SnapshotStatus::Success); // only the next one failed
    Application::internetReachability() = NetworkReachability::NotReachable;
    EXPECT_EQ(commit("UserData", "{}"), SnapshotStatus::NetworkError);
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
    cloud->CommitUpdate(opened[0], {std::nullopt, 500.0}, bytesOf("{\"v\":1}"), nullptr);
    cloud->CommitUpdate(opened[1], {std::nullopt, 100.0}, bytesOf("{\"v\":2}"), nullptr);
    d.Frames(2);
    std::vector<uint8_t> read;
    cloud->Open("MissionData", DataSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                [&](SnapshotStatus, SnapshotMetadata m) {
                    cloud->ReadBinaryData(m, [&](SnapshotStatus, std::vector<uint8_t> b) { read = b; });
                });
    d.Frames(3);
    EXPECT_EQ(textOf(read), "{\"v\":1}");
}

/*
 * Exercises AudioManager's static Play and Play3D calls, its volume settings and its pool of 25
 * sources in a headless world. The AudioSystem records every sound that starts, with its source,
 * volume, pitch, position and frame, and the tests read that record instead of listening. Most
 * tests share a fixture with frames of 0.1 s and two registered clips; those that need a different
 * set-up build their own driver. The clip registry, the pitch range and the volume events are
 * static, so whatever a test changes there has to be put back.
 */
#include "framework/audio/AudioManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/testing/HeadlessDriver.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

// The framework's sound player only sets itself up when a subclass asks, as the game's does.
class TestSoundPlayer : public AudioManager {
    ENGINE_TYPE(TestSoundPlayer)
    void Awake() override { Init(); }
};

// Every log line of one kind, kept off stderr.
struct LogLines {
    // The listener keeps its own copy of kind but a pointer to this object, so the object must not
    // be moved or copied while it listens.
    explicit LogLines(LogType kind) {
        Log::SetPrintToStderr(false);
        id = Log::AddListener([this, kind](const std::string& message, const std::string&, LogType t) {
            if (t == kind) lines.push_back(message);
        });
    }
    ~LogLines() {
        Log::RemoveListener(id);
        Log::SetPrintToStderr(true);
    }
    std::vector<std::string> lines;
    int id = 0;
};

// Made inside a build, so its Clips are in place when Init runs.
TestSoundPlayer* MakePlayer(const std::string& name) {
    auto* p = GameObject::Create(name)->AddComponent<TestSoundPlayer>();
    // The 0.5 s clip serves for short repeats, while the 30 s clip outlasts every test here and so
    // keeps its source busy.
    for (auto [clip, seconds] : {std::pair{"Notif_Normal", 0.5f}, std::pair{"Long", 30.f}})
        p->Clips.push_back({clip, AudioClip::Register(clip, seconds)});
    return p;
}

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() : driver(0.1f) {
        // The registry is shared by the whole process, so clips left by an earlier test are
        // cleared before MakePlayer registers its own.
        AudioClip::ClearRegistry();
        driver.Build([&] { player = MakePlayer("SoundPlayer"); });
        // Full volume makes the recorded volumes equal to the ones passed to Play until a test
        // changes the setting.
        player->SetSoundVolume(1.f);
    }
    ~AudioManagerTest() override {
        AudioClip::ClearRegistry();
        AudioManager::RandomPitchRange = {0.8f, 1.0f};
    }

    // Returns the system's growing list by reference. A reference to one of its elements must not
    // be used after another play, since the vector may reallocate.
    const std::vector<AudioStart>& started() { return driver.world().GetSystem<AudioSystem>().Started(); }

    HeadlessDriver driver;
    TestSoundPlayer* player = nullptr;
};

TEST_F(AudioManagerTest, InitBuildsThePoolOfSilentLinearSources) {
    Transform* pool = player->pool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->name(), "AudioPools");
    EXPECT_EQ(pool->parent(), player->transform());
    ASSERT_EQ(pool->childCount(), 25);
    for (int i = 0; i < 25; ++i) {
        Transform* slot = pool->GetChild(i);
        // Names count from 1 and child indices from 0. The two match only while nothing has
        // played, because a source moves to the end of the pool when it is used.
        EXPECT_EQ(slot->name(), "AudioPool" + std::to_string(i + 1));
        auto* source = slot->GetComponent<AudioSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);
        EXPECT_FALSE(source->playOnAwake());
        EXPECT_FALSE(source->loop());
    }
    driver.Frame();
    EXPECT_TRUE(started().empty());
    EXPECT_EQ(Instance::Get<AudioManager>(), player);
}

TEST(AudioManagerLifetime, FirstPlayerIsDetachedKeptAcrossLoadsAndLaterCopiesGo) {
    HeadlessDriver driver;
    Handle<AudioManager> first, second;
    driver.world().RegisterScene(0, "A", [&] {
        // The parent is there so that the null parent checked after the load proves that the
        // player detached itself.
        auto* holder = GameObject::Create("Systems");
        first = GameObject::Create("Sound", holder->transform())->AddComponent<TestSoundPlayer>();
    });
    driver.world().RegisterScene(
        1, "B", [&] { second = GameObject::Create("Sound")->AddComponent<TestSoundPlayer>(); });
    ASSERT_TRUE(driver.Load(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_TRUE(first->gameObject()->keptAcrossLoads());

    SceneManager::LoadScene(1);
    driver.Frames(2);
    EXPECT_TRUE(first);
    // The copy from scene B destroyed itself when it found a player already registered, leaving
    // the first one and its pool untouched.
    EXPECT_FALSE(second);
    EXPECT_EQ(Instance::Get<AudioManager>(), first.Get());
    EXPECT_EQ(first->pool()->childCount(), 25);
}

TEST_F(AudioManagerTest, SoundVolumeScalesLaterPlaysAndIsAnnounced) {
    std::vector<float> announced;
    auto token = AudioManager::OnSoundVolumeChanged.Add([&](float v) { announced.push_back(v); });
    // Music changes go into the same list with a minus sign, so a sound change announced on the
    // wrong event would show up as a negative entry.
    auto musicToken = AudioManager::OnMusicVolumeChanged.Add([&](float v) { announced.push_back(-v); });
    AudioManager::Play("Long");
    player->SetSoundVolume(0.5f);
    AudioManager::Play("Notif_Normal", 0.8f);
    // The events are static and the callbacks refer to a local vector, so they must be removed
    // before the test returns.
    AudioManager::OnSoundVolumeChanged.Remove(token);
    AudioManager::OnMusicVolumeChanged.Remove(musicToken);

    EXPECT_EQ(announced, std::vector<float>{0.5f});
    ASSERT_EQ(started().size(), 2u);
    // The requested 0.8 times the sound setting of 0.5 gives 0.4.
    EXPECT_FLOAT_EQ(started()[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(started()[1].pitch, 1.f);
    EXPECT_FALSE(started()[1].is3D());
    // The first play moved AudioPool1 to the end of the pool, so the second takes AudioPool2.
    EXPECT_EQ(started()[1].source, "AudioPool2");
    // The sound already playing keeps its volume.
    EXPECT_FLOAT_EQ(player->pool()->Find("AudioPool1")->GetComponent<AudioSource>()->volume(), 1.f);
}

TEST(AudioManagerMusic, MusicSourcesTakeTheSettingFromInitOnAndAreAnnounced) {
    HeadlessDriver driver;
    AudioSource *music = nullptr, *gone = nullptr;
    TestSoundPlayer* player = nullptr;
    // Uses its own driver because Musics has to be filled in the same build as the player, before
    // Init runs over it.
    driver.Build([&] {
        player = MakePlayer("Sound");
        music = GameObject::Create("Music")->AddComponent<AudioSource>();
        gone = GameObject::Create("OldMusic")->AddComponent<AudioSource>();
        music->SetVolume(0.7f);
        player->Musics = {music, gone};
    });
    EXPECT_FLOAT_EQ(music->volume(), 0.f); // silent until the settings are applied
    // Leaves an entry in Musics whose source has been destroyed, which SetMusicVolume must pass
    // over without failing.
    Destroy(gone->gameObject());
    driver.Frame();

    std::vector<float> announced;
    auto token = AudioManager::OnMusicVolumeChanged.Add([&](float v) { announced.push_back(v); });
    auto soundToken = AudioManager::OnSoundVolumeChanged.Add([&](float v) { announced.push_back(-v); });
    player->SetMusicVolume(0.6f);
    AudioManager::OnMusicVolumeChanged.Remove(token);
    AudioManager::OnSoundVolumeChanged.Remove(soundToken);
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
    EXPECT_FLOAT_EQ(player->musicVolume(), 0.6f);
    EXPECT_EQ(announced, std::vector<float>{0.6f});
}

struct PlacementCase {
    const char* what;
    std::function<void()> play;
    bool positioned;
    // Compared only when positioned is true; flat cases carry 0 as a filler.
    float distance;
};

TEST_F(AudioManagerTest, OnlyThePlayWithADistancePlacesTheSound) {
    const Vector3 at{4, 0, -2};
    // The boundary lies at zero: an omitted or negative distance gives a flat sound, while 0
    // already counts as a distance and places it.
    const std::vector<PlacementCase> cases = {
        {"2D", [] { AudioManager::Play("Long", 0.5f); }, false, 0},
        {"3D without distance", [&] { AudioManager::Play3D("Long", at); }, false, 0},
        {"3D, all but distance", [&] { AudioManager::Play3D("Long", at, 0.5f, 0, -1, false); }, false, 0},
        {"negative distance", [&] { AudioManager::Play3D("Long", at, 0.5f, 0, -1, false, -1); }, false, 0},
        {"distance 12", [&] { AudioManager::Play3D("Long", at, 0.5f, 0, -1, false, 12); }, true, 12},
        {"distance 0", [&] { AudioManager::Play3D("Long", at, 0.5f, 0, -1, false, 0); }, true, 0},
    };
    // Every pooled source placed first, so the flat plays after must undo the placement.
    for (int i = 0; i < 25; ++i)
        AudioManager::Play3D("Long", {9, 9, 9}, 1, 0, -1, false, 5);
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.play();
        // Refers into the live list, so it is read only within this pass, before the next case
        // plays.
        const AudioStart& s = started().back();
        EXPECT_EQ(s.is3D(), c.positioned);
        if (!c.positioned) continue;
        EXPECT_EQ(s.position, at);
        // Looked up by the recorded name, because the child index of a source changes with every
        // play.
        auto* source = player->pool()->Find(s.source)->GetComponent<AudioSource>();
        EXPECT_FLOAT_EQ(source->spatialBlend(), 1.f);
        EXPECT_FLOAT_EQ(source->maxDistance(), c.distance);
        EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);
    }
}

TEST_F(AudioManagerTest, PlacedSoundFadesOutLinearlyToItsDistance) {
    auto* ear = GameObject::Create("Ear")->AddComponent<AudioListener>();
    AudioManager::Play3D("Long", {10, 0, 0}, 1, 0, -1, false, 20);
    // The source just used is the last child, index 24, and not the first.
    AudioSource* source = player->pool()->GetChild(24)->GetComponent<AudioSource>();
    driver.Frame();
    // The listener is at the origin, 10 m away, so the gain is (20 - 10) / (20 - 1) = 10/19, about
    // 0.526.
    EXPECT_NEAR(source->audibleGain(), 10.f / 19.f, 1e-4f); // 10 m of the 1..20 m fade
    // Moves the listener to 25 m from the sound, beyond the 20 m limit, where nothing is audible.
    ear->transform()->SetPosition({-15, 0, 0});
    driver.Frame();
    EXPECT_FLOAT_EQ(source->audibleGain(), 0.f);
}

TEST_F(AudioManagerTest, TwentySixthSoundInAFrameTakesTheSourceUsedLongestAgo) {
    for (int i = 0; i < 26; ++i)
        AudioManager::Play("Long");
    ASSERT_EQ(started().size(), 26u);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(started()[i].source, "AudioPool" + std::to_string(i + 1));
    // All 25 sources are still busy, so the one that started first is reused and its sound is cut
    // off, as the two voice checks below confirm.
    EXPECT_EQ(started()[25].source, "AudioPool1");
    auto* recorder = driver.world().GetSystem<AudioSystem>().recorder();
    EXPECT_FALSE(recorder->IsSounding(started()[0].voice));
    EXPECT_TRUE(recorder->IsSounding(started()[25].voice));
    // Every use moves the source to the end. After 25 plays the order is back to 1 to 25, and the
    // 26th leaves 2 to 25 followed by 1.
    EXPECT_EQ(player->pool()->GetChild(0)->name(), "AudioPool2");
    EXPECT_EQ(player->pool()->GetChild(24)->name(), "AudioPool1");
}

TEST_F(AudioManagerTest, CooldownDropsRepeatsUntilItHasRunOut) {
    // Frames are 0.1 s; the cooldown is 0.5 s.
    AudioManager::Play("Notif_Normal", 1, 0, 0.5f);
    AudioManager::Play("Notif_Normal", 1, 0, 0.5f);
    AudioManager::Play("Long", 1, 0, 0.5f); // another clip cools down on its own
    EXPECT_EQ(started().size(), 2u);
    driver.Frames(4);
    AudioManager::Play("Notif_Normal", 1, 0, 0.5f);
    EXPECT_EQ(started().size(), 2u);
    ASSERT_EQ(player->coolingDown().size(), 2u);
    // 0.5 s less four frames of 0.1 s leaves 0.1 s. The refused repeats neither restarted the
    // countdown nor added an entry of their own.
    EXPECT_NEAR(player->coolingDown()[0].CoolDown, 0.1f, 1e-5f);
    driver.Frame();
    EXPECT_TRUE(player->coolingDown().empty());
    driver.Frame();
    AudioManager::Play("Notif_Normal", 1, 0, 0.5f);
    EXPECT_EQ(started().size(), 3u);
    // Without a cooldown every call plays.
    AudioManager::Play("Long", 1, 0, 0);
    AudioManager::Play("Long");
    EXPECT_EQ(started().size(), 5u);
}

TEST_F(AudioManagerTest, DelayedPlayStartsLaterAtTheVolumeSetByThenAndCoolsDownFromTheCall) {
    // The delay is 2 s, or 20 frames, and the cooldown is 1 s, or 10 frames, so the cooldown ends
    // well before the sound is heard.
    AudioManager::Play("Notif_Normal", 0.8f, 2.f, 1.f);
    EXPECT_TRUE(started().empty());
    driver.Frames(5);
    AudioManager::Play("Notif_Normal", 1, 0, 1.f); // 0.5 s after the call: still cooling down
    driver.Frames(6);
    AudioManager::Play("Notif_Normal", 1, 0, 1.f); // 1.1 s: free again
    ASSERT_EQ(started().size(), 1u);
    // 5 + 6 frames have passed, so the only sound so far is the undelayed one from the last call.
    EXPECT_EQ(started()[0].frame, 11);
    // Changed while the delayed sound is still waiting, to show that the setting is read at its
    // start and not at the call.
    player->SetSoundVolume(0.5f);
    driver.Frames(8);
    EXPECT_EQ(started().size(), 1u);
    driver.Frame();
    ASSERT_EQ(started().size(), 2u);
    EXPECT_EQ(started()[1].frame, 20);
    // 0.8 from the original call times the new setting of 0.5.
    EXPECT_FLOAT_EQ(started()[1].volume, 0.4f);
}

TEST_F(AudioManagerTest, RandomPitchIsDrawnFromTheRangeBySeed) {
    for (std::pair<float, float> range : {std::pair{0.8f, 1.0f}, std::pair{1.5f, 2.0f}}) {
        SCOPED_TRACE(range.first);
        AudioManager::RandomPitchRange = range;
        auto draw = [&] {
            // A fixed seed makes the draws repeatable, which the comparison with a second draw
            // relies on.
            Random::InitState(42);
            // Empties the record so that each draw returns exactly its own 40 pitches.
            driver.world().GetSystem<AudioSystem>().ClearStarted();
            for (int i = 0; i < 40; ++i)
                AudioManager::Play("Long", 1, 0, -1, true);
            std::vector<float> pitches;
            for (const AudioStart& s : started())
                pitches.push_back(s.pitch);
            return pitches;
        };
        const std::vector<float> pitches = draw();
        ASSERT_EQ(pitches.size(), 40u);
        const auto [lo, hi] = std::minmax_element(pitches.begin(), pitches.end());
        EXPECT_GE(*lo, range.first);
        EXPECT_LE(*hi, range.second);
        // Staying within the range would also hold for a constant pitch, so the draws must spread
        // over more than half of it.
        EXPECT_GT(*hi - *lo, (range.second - range.first) / 2);
        EXPECT_EQ(draw(), pitches);
    }
    AudioManager::Play("Long", 1, 0, -1, false);
    AudioManager::Play3D("Long", {}, 1, 0, -1, false, 10);
    // The last draw left entries 0 to 39, so these two plays are 40 and 41. The range is still 1.5
    // to 2.0, so a pitch of 1 cannot have been drawn from it.
    EXPECT_FLOAT_EQ(started()[40].pitch, 1.f);
    EXPECT_FLOAT_EQ(started()[41].pitch, 1.f);
}

TEST_F(AudioManagerTest, UnknownClipPlaysNothingAndIsReportedOncePerName) {
    LogLines warnings(LogType::Warning);
    AudioManager::Play("Nope");
    AudioManager::Play3D("Nope", {1, 2, 3}, 1, 0, 1.f, false, 10);
    AudioManager::Play("Nada", 1, 0.5f);
    // Ten frames are 1 s, past the 0.5 s delay of the last call, so a delayed start would have
    // been recorded by now.
    driver.Frames(10);
    EXPECT_TRUE(started().empty());
    EXPECT_TRUE(player->coolingDown().empty());
    // Three calls but two names: the second call for the same name adds no warning, even though it
    // goes through Play3D.
    ASSERT_EQ(warnings.lines.size(), 2u);
    EXPECT_NE(warnings.lines[0].find("'Nope'"), std::string::npos);
    EXPECT_NE(warnings.lines[1].find("'Nada'"), std::string::npos);
}

TEST(AudioManagerMissing, StaticPlaysWithoutASoundPlayerLogAndDoNothing) {
    HeadlessDriver driver;
    LogLines errors(LogType::Error);
    AudioClip::Register("Notif_Normal", 1.f);
    // An AudioManager that never ran Init is not registered either.
    GameObject::Create("Bare")->AddComponent<AudioManager>();
    AudioManager::Play("Notif_Normal");
    AudioManager::Play3D("Notif_Normal", {}, 1, 0.5f, 1, true, 10);
    driver.Frames(10);
    EXPECT_TRUE(driver.world().GetSystem<AudioSystem>().Started().empty());
    // One error for each call, including the delayed one.
    EXPECT_EQ(errors.lines.size(), 2u);
    // Without the fixture nothing else clears the registered clip, which would stay for later
    // tests.
    AudioClip::ClearRegistry();
}
} // namespace

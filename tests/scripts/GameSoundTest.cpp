/*
 * Checks that a GameSound holds its audio source at the music or sound setting, whichever its Type
 * selects, times its VolumeMultiplier. The fixture supplies one SoundManager; tests change its
 * volumes before or after a GameSound starts and read the outcome from the source. A GameSound
 * takes the current setting when it starts and follows later changes until it is destroyed. With
 * no SoundManager, the source keeps its own volume.
 */
#include "Scripts/Gameplay/GameSound.h"
#include "Scripts/Gameplay/SoundManager.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using Rivadan::Gameplay::GameSound;
using Rivadan::Gameplay::SoundManager;

namespace {

// Applies saved volumes in its Start, as the settings screen does.
class ApplySettings : public Component {
    ENGINE_TYPE(ApplySettings)
    std::function<void()> onStart;
    // onStart has to be set before the first frame, because calling an empty std::function throws.
    void Start() override { onStart(); }
};

class GameSoundTest : public ::testing::Test {
protected:
    GameSoundTest() {
        driver.Build([&] { player = GameObject::Create("SoundManager")->AddComponent<SoundManager>(); });
    }

    // The source sits on its own object, so it outlives a destroyed GameSound.
    GameSound* MakeGameSound(GameSound::SoundType type, float multiplier, float editorVolume = 0.9f) {
        auto* source = GameObject::Create("Water")->AddComponent<AudioSource>();
        // The default of 0.9 differs from every volume a setting produces in these tests, so an
        // untouched source is easy to tell.
        source->SetVolume(editorVolume);
        auto* sound = GameObject::Create("WaterSound")->AddComponent<GameSound>();
        sound->Type = type;
        sound->VolumeMultiplier = multiplier;
        sound->Audio = source;
        return sound;
    }
    static float VolumeOf(const GameSound* sound) { return sound->Audio->volume(); }

    HeadlessDriver driver;
    SoundManager* player = nullptr;
};

struct FollowCase {
    GameSound::SoundType type;
    // Music gives 0.8 * 0.5 = 0.4 and sound 0.3 * 0.5 = 0.15. A music source that also followed
    // the sound setting would end at 0.15.
    float followed; // the volume after music 0.8 then sound 0.3
};

class GameSoundFollows : public GameSoundTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(GameSoundFollows, OnlyItsOwnSettingTimesTheMultiplier) {
    GameSound* sound = MakeGameSound(GetParam().type, 0.5f);
    driver.Frame();
    player->SetMusicVolume(0.8f);
    player->SetSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(VolumeOf(sound), GetParam().followed);
}

INSTANTIATE_TEST_SUITE_P(Types, GameSoundFollows,
                         ::testing::Values(FollowCase{GameSound::SoundType::Music, 0.4f},
                                           FollowCase{GameSound::SoundType::Sound, 0.15f}));

TEST_F(GameSoundTest, TakesTheCurrentSettingAtStartWhicheverStartsFirst) {
    // The settings applier is made before the sound in one case and after it in the other.
    for (bool settingsFirst : {true, false}) {
        SCOPED_TRACE(settingsFirst);
        auto makeSettings = [&] {
            GameObject::Create("Settings")->AddComponent<ApplySettings>()->onStart = [&] {
                player->SetMusicVolume(0.8f);
            };
        };
        // Back to 0, so each round has to get 0.8 from its own applier. Otherwise the second round
        // would find the value left by the first.
        player->SetMusicVolume(0.f);
        if (settingsFirst) makeSettings();
        GameSound* sound = MakeGameSound(GameSound::SoundType::Music, 0.5f);
        if (!settingsFirst) makeSettings();
        driver.Frame();
        EXPECT_FLOAT_EQ(VolumeOf(sound), 0.4f);
    }
}

TEST_F(GameSoundTest, MadeLaterItStartsAtTheSettingAlreadyApplied) {
    player->SetSoundVolume(0.6f);
    // The change is several frames old when the sound is made, so it must read the current
    // setting: 0.6 * 0.5 = 0.3.
    driver.Frames(3);
    GameSound* sound = MakeGameSound(GameSound::SoundType::Sound, 0.5f);
    EXPECT_FLOAT_EQ(VolumeOf(sound), 0.9f); // its own volume until its start
    driver.Frame();
    EXPECT_FLOAT_EQ(VolumeOf(sound), 0.3f);
}

TEST_F(GameSoundTest, DestroyedGameSoundReceivesNoFurtherChanges) {
    GameSound* sound = MakeGameSound(GameSound::SoundType::Music, 1.f);
    driver.Frame();
    // Counted after the start, so this sound's listener is included. Comparing with one fewer
    // later works however many others listen.
    const std::size_t listeners = AudioManager::OnMusicVolumeChanged.Count();
    player->SetMusicVolume(0.7f);
    // Taken before the destroy, since sound must not be used to reach the source afterwards.
    Handle<AudioSource> source = sound->Audio;
    Destroy(sound);
    driver.Frame();
    EXPECT_EQ(AudioManager::OnMusicVolumeChanged.Count(), listeners - 1);
    player->SetMusicVolume(0.2f);
    ASSERT_TRUE(source);
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
}

// A plain TEST, because the fixture would create a SoundManager.
TEST(GameSoundAlone, WithoutASoundPlayerItKeepsItsOwnVolume) {
    HeadlessDriver driver;
    auto* source = GameObject::Create("Radio")->AddComponent<AudioSource>();
    source->SetVolume(0.9f);
    auto* sound = source->gameObject()->AddComponent<GameSound>();
    sound->Type = GameSound::SoundType::Music;
    sound->Audio = source;
    driver.Frames(2);
    EXPECT_FLOAT_EQ(source->volume(), 0.9f);
}

} // namespace

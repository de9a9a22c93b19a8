// What a player hears on the maps, read from the recording backend: the gain each voice
// reaches the listener with, frame by frame, from a first start through the boot scene.
#include "PondMapFixture.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/Gameplay/Fireworks.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "content/audio/MapSounds.h"
#include "content/scenes/Scenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Adds listening, restarting and volume helpers to the pond map fixture, whose driver, UI driver
// and save folder they use. Listening runs real frames, so the game goes on while a test listens.
struct HearingTheMap : testing_support::PondMap {
    // The loudest gain each clip reached over the next `seconds`.
    std::map<std::string, float> Listen(double seconds) {
        // A clip that has started gets an entry even when its gain stays 0, so count tells silent
        // playing from not playing, which a gain of 0 alone does not. Starts recorded before the
        // call are visited too, so a tune already running is measured as well.
        std::map<std::string, float> loudest;
        const double end = d->world().time().time + seconds;
        while (d->world().time().time < end) {
            // The frame runs first, so the gains read are those it has just mixed. At a step of
            // 0.05 s, Listen(2) covers about 40 frames.
            d->Frame();
            RecordingAudioBackend* rec = d->world().GetSystem<AudioSystem>().recorder();
            for (const AudioStart& s : rec->starts()) {
                float& g = loudest[s.clip];
                g = std::max(g, rec->MixOf(s.voice).gain);
            }
        }
        return loudest;
    }
    // A failed ASSERT leaves just this helper, not the calling test; callers that have to stop ask
    // HasFatalFailure afterwards.
    void ExpandFirstPond() {
        auto* ponds = Instance::Find<LumboManager>();
        ASSERT_NE(ponds, nullptr);
        Lumbo* pond = ponds->Lumbos.at(0).Lumbo.Get();
        ASSERT_NE(pond, nullptr);
        ASSERT_TRUE(pond->Expand());
    }
    // The game closed and started again on the same device.
    void Restart() {
        // The UI driver was built on the world driver, so it goes first.
        ui.reset();
        d.reset();
        Application::Reset();
        // Set again after the reset and to the same folder, which is how the new run finds the
        // settings saved by the old one.
        Application::dataPath() = dir.Path().string();
        d = std::make_unique<HeadlessDriver>(0.05f);
        d->world().AddSystem<CloudSave>(dir.Path().string(), CloudMode::SignedIn);
        content::RegisterScenes(d->world());
        d->Load(content::BootSceneIndex);
        // The boot scene moves on to the pond map by itself. The bounded wait turns a start that
        // hangs into a failure.
        ASSERT_TRUE(d->Until([&] { return d->world().activeScene()->name() == "Lumbo"; }, 2000));
        ui = std::make_unique<UiDriver>(*d);
    }
    // Changes the data and writes it out. The tests then call Restart, so the volumes they measure
    // come from the save and not from the objects changed here.
    void SaveVolumes(float sound, float music) {
        auto* other = Instance::Find<Velkor::Data::OtherData>();
        ASSERT_NE(other, nullptr);
        other->SoundVolume = sound;
        other->MusicVolume = music;
        other->Save();
    }
    // Inactive objects are searched as well, but a listener counts only when it is enabled and its
    // object is active.
    int ActiveListeners() {
        int n = 0;
        for (GameObject* root : d->world().AllRoots())
            for (AudioListener* l : root->GetComponentsInChildren<AudioListener>(true))
                n += l->isActiveAndEnabled() ? 1 : 0;
        return n;
    }
};

TEST(MapSounds, EveryClipIsMadeAlikeOnTheWorkerAndLoopsWithoutAClick) {
    // An empty registry forces each clip to be built here, directly, before the worker gets its
    // turn.
    AudioClip::ClearRegistry();
    std::vector<std::shared_ptr<const AudioClip>> direct{
        content::MapMusicClip(content::MapTune::Lumbo), content::MapMusicClip(content::MapTune::Kampung),
        content::MapMusicClip(content::MapTune::Kota), content::AmbienceClip("Ambience_Birds"),
        content::AmbienceClip("Ambience_Water")};
    EXPECT_EQ(content::AmbienceClip("Ambience_Rain"), nullptr);
    // The vector still owns the first clips, so after this they stay alive beside the newly
    // prepared ones. That makes the pointer comparison below meaningful: a new clip cannot reuse
    // an old one's address.
    AudioClip::ClearRegistry();
    content::PrepareMapSounds();
    for (const auto& clip : direct) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name());
        const auto& v = clip->samples();
        ASSERT_GT(clip->length(), 5.f);
        const auto prepared =
            clip->name().starts_with("Music_")
                ? content::MapMusicClip(clip->name() == "Music_Lumbo"     ? content::MapTune::Lumbo
                                        : clip->name() == "Music_Kampung" ? content::MapTune::Kampung
                                                                          : content::MapTune::Kota)
                : content::AmbienceClip(clip->name());
        EXPECT_NE(prepared, clip);
        EXPECT_EQ(prepared->samples(), v);
        float peak = 0, steepest = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            peak = std::max(peak, std::abs(v[i]));
            if (i > 0) steepest = std::max(steepest, std::abs(v[i] - v[i - 1]));
        }
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 0.35f); // room for the effects above it
        // The step from the last sample back to the first may be no larger than the steepest step
        // inside the clip. With a steepest step of 0.02, ends of 0.01 and -0.005 pass at 0.015,
        // while a jump of 0.05 would fail.
        EXPECT_LE(std::abs(v.front() - v.back()), steepest);
    }
    AudioClip::ClearRegistry();
}

TEST_F(HearingTheMap, TheBirdsSingByDayAndAreStillAtNight) {
    BootToPondMap();
    ASSERT_FALSE(HasFatalFailure());
    auto* clock = Instance::Find<DayNightSystem>();
    ASSERT_NE(clock, nullptr);
    clock->SetHour(21);
    // Listen keeps the loudest value, so one frame still at the daytime gain would spoil the exact
    // zero. These frames let the new hour take effect first.
    d->Frames(3);
    EXPECT_EQ(Listen(5)["Ambience_Birds"], 0.f);
    EXPECT_GT(Listen(1)["Music_Lumbo"], 0.9f) << "only the birds go quiet";
    clock->SetHour(10);
    d->Frames(3);
    EXPECT_GT(Listen(5)["Ambience_Birds"], 0.f);
}

TEST_F(HearingTheMap, AFirstStartHearsTheMusicTheBirdsAndAPondExpansion) {
    BootToPondMap();
    ASSERT_FALSE(HasFatalFailure());
    // The first start's hour is drawn; the birds sing by day.
    auto* clock = Instance::Find<DayNightSystem>();
    ASSERT_NE(clock, nullptr);
    clock->SetHour(10);
    d->Frames(3);
    auto heard = Listen(50);
    EXPECT_GT(heard["Music_Lumbo"], 0.9f); // the music volume of a fresh game is 1
    EXPECT_GT(heard["Ambience_Birds"], 0.f);
    // Tested by count because the gain may well be 0 from where the player stands.
    EXPECT_TRUE(heard.count("Ambience_Water")); // each pond laps; heard only near it
    ExpandFirstPond();
    heard = Listen(1);
    EXPECT_GT(heard["Lumbo_Upgrade"], 0.9f);
    // The partly dug row's water is a copy of the pond's: the pond still laps once.
    Lumbo* pond = Instance::Find<LumboManager>()->Lumbos.at(0).Lumbo.Get();
    // Digs on until the copied water appears or Expand refuses, so the loop ends either way; the
    // assertion after it tells the two apart.
    while (!pond->LumboVisualParent->Find("Water") && pond->Expand())
        d->Frame();
    ASSERT_NE(pond->LumboVisualParent->Find("Water"), nullptr);
    int water = 0;
    for (AudioSource* s : pond->gameObject()->GetComponentsInChildren<AudioSource>(true))
        water += s->clip() && s->clip()->name() == "Ambience_Water" ? 1 : 0;
    EXPECT_EQ(water, 1);
}

TEST_F(HearingTheMap, OnlyTheViewThePlayerSeesThroughHears) {
    BootToPondMap();
    ASSERT_FALSE(HasFatalFailure());
    auto* player = Instance::Find<PlayerController>();
    ASSERT_NE(player, nullptr);
    // Going back to first person as well shows that the third person ear is switched off again.
    for (bool firstPerson : {true, false, true}) {
        player->SwitchPOV(firstPerson);
        d->Frame();
        EXPECT_EQ(ActiveListeners(), 1) << (firstPerson ? "first person" : "third person");
        const AudioListener* ear = d->world().GetSystem<AudioSystem>().listener();
        ASSERT_NE(ear, nullptr);
        EXPECT_EQ(ear->name(), firstPerson ? "FPCamera" : "TPCamera");
    }
}

TEST_F(HearingTheMap, SavedVolumesReachEveryMapStartBeforeAnythingPlays) {
    BootToPondMap();
    ASSERT_FALSE(HasFatalFailure());
    // Two different values, so that swapping sound and music would show.
    SaveVolumes(0.3f, 0.5f);
    Restart();
    ASSERT_FALSE(HasFatalFailure());
    auto heard = Listen(2);
    // Because Listen returns the maximum, even a single frame at the default volume of 1 would
    // give 1 here instead of 0.5.
    EXPECT_NEAR(heard["Music_Lumbo"], 0.5f, 1e-4f);
    ExpandFirstPond();
    heard = Listen(1);
    EXPECT_NEAR(heard["Lumbo_Upgrade"], 0.3f, 1e-4f);
    // The other maps play their own tunes at the same setting; the pond's has stopped.
    for (auto [scene, tune] : {std::pair{content::KampungSceneIndex, "Music_Kampung"},
                               std::pair{content::KotaSceneIndex, "Music_Kota"}}) {
        d->Load(scene);
        heard = Listen(2);
        EXPECT_NEAR(heard[tune], 0.5f, 1e-4f) << tune;
        EXPECT_EQ(ActiveListeners(), 1) << tune;
        const RecordingAudioBackend* rec = d->world().GetSystem<AudioSystem>().recorder();
        for (const AudioStart& s : rec->starts())
            if (s.clip == "Music_Lumbo") {
                // The old start is still in the record after the map change, but its voice must
                // have ended.
                EXPECT_FALSE(rec->IsSounding(s.voice)) << tune;
            }
    }
}

TEST_F(HearingTheMap, WithBothVolumesAtZeroInTheSavedSettingsNothingIsHeard) {
    BootToPondMap();
    ASSERT_FALSE(HasFatalFailure());
    SaveVolumes(0, 0);
    Restart();
    ASSERT_FALSE(HasFatalFailure());
    DismissWelcome();
    auto heard = Listen(50);
    ExpandFirstPond();
    // Merged into the earlier result, so the final loop judges the loudest moment of the whole
    // run.
    for (const auto& [clip, gain] : Listen(2))
        heard[clip] = std::max(heard[clip], gain);
    // A rocket lit by hand whistles and bangs, silently too.
    Fireworks* launcher = nullptr;
    for (GameObject* root : d->world().AllRoots())
        for (Fireworks* f : root->GetComponentsInChildren<Fireworks>(true))
            launcher = launcher ? launcher : f;
    // The search above keeps the first launcher it meets, inactive ones included.
    ASSERT_NE(launcher, nullptr);
    launcher->Interact();
    for (const auto& [clip, gain] : Listen(6))
        heard[clip] = std::max(heard[clip], gain);
    // Without these counts the loop below would also pass if nothing had been played at all.
    EXPECT_TRUE(heard.count("Music_Lumbo")); // playing, silently
    EXPECT_TRUE(heard.count("Lumbo_Upgrade"));
    EXPECT_TRUE(heard.count("FireworkLaunch"));
    for (const auto& [clip, gain] : heard)
        EXPECT_EQ(gain, 0.f) << clip;
}

} // namespace

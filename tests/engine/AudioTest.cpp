/*
 * Plays clips in a headless world with a fixed step and checks what the audio system recorded.
 * Tests create sources through one helper, step frames, then read the log of starts, the source's
 * own time and gain, or the recorder's view of a voice. Expected times follow from the frame
 * count, the step and the pitch, so no sound device or real clock is involved.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AudioTest : public testing::Test {
protected:
    // The registry is static and outlives a test, so it is emptied on both sides; a name left
    // behind would make a lookup of a missing clip succeed.
    void SetUp() override { AudioClip::ClearRegistry(); }
    void TearDown() override { AudioClip::ClearRegistry(); }

    // The position is local: under a parent the logged world position also includes the parent's.
    // The clip may be null, which leaves a source with nothing to play.
    AudioSource* MakeSource(const std::string& name, std::shared_ptr<const AudioClip> clip, Vector3 at = {},
                            Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        auto* s = go->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        return s;
    }
    AudioSystem& audio() { return d.world().GetSystem<AudioSystem>(); }

    // The frame counts in these tests are worked out from this step of 0.05 s; changing it means
    // working them out again.
    HeadlessDriver d{0.05f};
};

TEST_F(AudioTest, RecorderLogsEachStartWithItsFields) {
    auto splash = AudioClip::Register("Splash", 2.f);
    auto bell = AudioClip::Register("Bell", 1.f);
    // Made in a build: play-on-awake starts it before the first frame.
    d.Build([&] {
        auto* s = MakeSource("Ambience", splash);
        // Set after the component was added, yet the log shows 0.5, so the automatic start happens
        // only after the build function has run.
        s->SetVolume(0.5f);
        s->SetLoop(true);
    });
    auto* parent = GameObject::Create("Pools");
    parent->transform()->SetPosition({10, 0, 0});
    // Local (1, 2, 3) under a parent at x = 10 gives the logged position (11, 2, 3).
    AudioSource* pooled = MakeSource("AudioPool3", bell, {1, 2, 3}, parent->transform());
    pooled->SetPitch(0.9f);
    pooled->SetSpatialBlend(1.f);
    // Two frames pass before Play, so that the second entry carries frame 2 and not 0.
    d.Frames(2);
    pooled->Play();

    const auto& log = audio().Started();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].frame, 0);
    EXPECT_EQ(log[0].source, "Ambience");
    EXPECT_EQ(log[0].clip, "Splash");
    EXPECT_FLOAT_EQ(log[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(log[0].pitch, 1.f);
    EXPECT_FALSE(log[0].is3D());
    EXPECT_TRUE(log[0].loop);

    EXPECT_EQ(log[1].frame, 2);
    EXPECT_EQ(log[1].source, "AudioPool3");
    EXPECT_EQ(log[1].clip, "Bell");
    EXPECT_FLOAT_EQ(log[1].volume, 1.f);
    EXPECT_FLOAT_EQ(log[1].pitch, 0.9f);
    EXPECT_TRUE(log[1].is3D());
    EXPECT_EQ(log[1].position, Vector3(11, 2, 3));
}

TEST_F(AudioTest, NonLoopingSourceStopsWhenItsLengthHasPassedAtItsPitch) {
    struct Case {
        float pitch;
        // Clip length divided by step times pitch: at pitch 2 a frame advances 0.1 s, so 1 s takes
        // 10 frames; at 0.5 it advances 0.025 s and takes 40.
        int framesToEnd; // at 0.05 s a frame, for a 1 s clip
    };
    for (Case c : {Case{1.f, 20}, Case{2.f, 10}, Case{0.5f, 40}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* s = MakeSource("s", AudioClip::Register("Tick", 1.f));
        s->SetPitch(c.pitch);
        s->Play();
        // Taken from the log right after Play, so that the recorder can still be asked about this
        // voice once the source has stopped.
        const VoiceId voice = audio().Started().back().voice;
        // One frame short of the end: at pitch 1 that is 19 frames, or 0.95 s of the clip.
        d.Frames(c.framesToEnd - 1);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_NEAR(s->time(), (c.framesToEnd - 1) * 0.05f * c.pitch, 1e-4f);
        d.Frame();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FALSE(audio().recorder()->IsSounding(voice));
        Destroy(s->gameObject());
        d.Frame();
    }
}

TEST_F(AudioTest, SoundStartedDuringAFrameFirstPlaysInTheNext) {
    struct Starter : Component {
        ENGINE_TYPE(Starter)
        void Start() override { GetComponent<AudioSource>()->Play(); }
    };
    AudioSource* s = MakeSource("s", AudioClip::Register("Tick", 0.1f));
    s->gameObject()->AddComponent<Starter>();
    d.Frame();
    // Start of the component runs within the first frame, so the log says 1, unlike the 0 of a
    // start made before any frame.
    EXPECT_EQ(audio().Started().at(0).frame, 1);
    EXPECT_TRUE(s->isPlaying());
    // The frame that starts a sound does not advance it. The 0.1 s clip then needs two more
    // frames: 0.05 s after the first, finished after the second.
    EXPECT_EQ(s->time(), 0.f);
    d.Frame();
    EXPECT_NEAR(s->time(), 0.05f, 1e-6f);
    d.Frame();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, LoopingSourceWrapsAndPausedSourceHoldsItsTime) {
    AudioSource* s = MakeSource("loop", AudioClip::Register("Rain", 1.f));
    s->SetLoop(true);
    s->Play();
    d.Frames(30); // 1.5 s
    EXPECT_TRUE(s->isPlaying());
    // 30 frames make 1.5 s, which wraps once round the 1 s clip to 0.5 s.
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    s->Pause();
    d.Frames(10);
    EXPECT_TRUE(s->isPaused());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    s->UnPause();
    d.Frames(2);
    // Resumes from the held 0.5 s: two frames add 0.1 s, and the ten paused frames add nothing.
    EXPECT_NEAR(s->time(), 0.6f, 1e-4f);
}

TEST_F(AudioTest, HeardGainFollowsVolumeBlendAndRolloffByDistance) {
    struct Case {
        AudioRolloffMode mode;
        float blend;
        float distance;
        float gain; // volume 0.8, min 2, max 12
    };
    // Linear falls from full at 2 to zero at 12: at 7 it is (12 - 7) / 10 = 0.5, times 0.8 = 0.4.
    // A blend of 0.5 averages that factor with 1, giving 0.75 and so 0.6. Logarithmic is min over
    // distance, 2 / 4 = 0.5 at 4, and distances past 12 count as 12, hence 0.8 / 6 at 40.
    const Case cases[] = {
        {AudioRolloffMode::Linear, 1.f, 0.f, 0.8f},
        {AudioRolloffMode::Linear, 1.f, 2.f, 0.8f},
        {AudioRolloffMode::Linear, 1.f, 7.f, 0.4f},
        {AudioRolloffMode::Linear, 1.f, 12.f, 0.f},
        {AudioRolloffMode::Linear, 1.f, 50.f, 0.f},
        {AudioRolloffMode::Linear, 0.5f, 7.f, 0.6f},
        {AudioRolloffMode::Linear, 0.f, 50.f, 0.8f},
        {AudioRolloffMode::Logarithmic, 1.f, 4.f, 0.4f},
        {AudioRolloffMode::Logarithmic, 1.f, 1.f, 0.8f},
        {AudioRolloffMode::Logarithmic, 1.f, 40.f, 0.8f / 6.f},
    };
    GameObject::Create("Camera")->AddComponent<AudioListener>();
    // Long enough that no source here ends by itself; a finished one would have no gain to
    // compare.
    auto clip = AudioClip::Register("Hum", 100.f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.blend << " distance " << c.distance);
        AudioSource* s = MakeSource("s", clip, {0, 0, c.distance});
        s->SetVolume(0.8f);
        s->SetSpatialBlend(c.blend);
        s->SetRolloffMode(c.mode);
        s->SetMinDistance(2.f);
        s->SetMaxDistance(12.f);
        s->Play();
        d.Frame();
        EXPECT_NEAR(s->audibleGain(), c.gain, 1e-5f);
        EXPECT_NEAR(audio().recorder()->MixOf(audio().Started().back().voice).gain, c.gain, 1e-5f);
        // The source is removed and a frame run, so that the next case starts with no earlier
        // source playing.
        Destroy(s->gameObject());
        d.Frame();
    }
}

TEST_F(AudioTest, MutedOrUnheardSourcesHaveNoGain) {
    auto clip = AudioClip::Register("Hum", 100.f);
    AudioSource* s = MakeSource("s", clip);
    s->Play();
    d.Frame();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->audibleGain(), 0.f); // no listener yet
    auto* ear = GameObject::Create("Camera")->AddComponent<AudioListener>();
    d.Frame();
    EXPECT_FLOAT_EQ(s->audibleGain(), 1.f);
    s->SetMute(true);
    d.Frame();
    EXPECT_EQ(s->audibleGain(), 0.f);
    s->SetMute(false);
    // An inactive listener counts as none: the gain is zero again although the mute has been
    // lifted.
    ear->gameObject()->SetActive(false);
    d.Frame();
    EXPECT_EQ(s->audibleGain(), 0.f);
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakePlaysAgainOnEnable) {
    // Printing is a static setting of the log, not part of the fixture, so the end of the test
    // turns it back on for those that follow.
    Log::SetPrintToStderr(false);
    AudioSource* s = MakeSource("s", AudioClip::Register("Song", 100.f));
    s->SetPlayOnAwake(true);
    s->Play();
    d.Frame();
    s->gameObject()->SetActive(false);
    // No frame is run in between: deactivating stops the voice at once, and reactivating below
    // starts a new one just as directly.
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio().recorder()->soundingCount(), 0u);
    s->Play(); // inactive: refused
    EXPECT_EQ(audio().Started().size(), 1u);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(audio().Started().size(), 2u);
    Log::SetPrintToStderr(true);
}

TEST_F(AudioTest, ClipsAreFoundByName) {
    EXPECT_EQ(AudioClip::Get("Missing"), nullptr);
    AudioClip::Register("Coin", 0.5f);
    // Registering a name again replaces the clip that lookups find, so 0.75 s is the length seen
    // below.
    auto longer = AudioClip::Register("Coin", 0.75f);
    EXPECT_EQ(AudioClip::Get("Coin"), longer);
    AudioSource* s = MakeSource("s", nullptr);
    EXPECT_FALSE(s->SetClip("Missing"));
    s->Play(); // no clip: nothing
    EXPECT_TRUE(audio().Started().empty());
    EXPECT_TRUE(s->SetClip("Coin"));
    EXPECT_FLOAT_EQ(s->clip()->length(), 0.75f);
    // Length from samples: 22050 stereo frames at 44.1 kHz.
    AudioClip pcm("Pcm", std::vector<float>(44100, 0.f), 44100, 2);
    EXPECT_FLOAT_EQ(pcm.length(), 0.5f);
}

} // namespace

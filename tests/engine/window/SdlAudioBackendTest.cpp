// The SDL sound backend's mixer, pulled by hand (no sound device), and its generated tones.
#ifdef LUMBO_HAS_WINDOW
#include "engine/window/SdlAudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

using namespace engine;

namespace {

// These tests call the mixer directly through mix(), so what they check depends on frame counts
// and not on elapsed time. Most start voices with constant or ramp clips, whose output can be
// worked out by hand, then count the sounding frames or read single samples. Clips without samples
// are checked through their generated tones instead. The last two tests go through AudioSystem and
// through Open. At this rate 0.1 s is 800 frames.
constexpr int Rate = 8000;

// One channel, so the sample count is the frame count. A flat value stays flat under resampling,
// which leaves only gain and length to show in the output.
std::shared_ptr<const AudioClip> constantClip(float value, int frames, int frequency = Rate) {
    return std::make_shared<const AudioClip>(
        "const", std::vector<float>(static_cast<std::size_t>(frames), value), frequency, 1);
}

AudioStart start(VoiceId id, bool loop = false) {
    AudioStart s;
    s.voice = id;
    s.loop = loop;
    return s;
}

// Two interleaved floats per frame. The 99 filling means Mix has to write the whole buffer,
// silence included: a frame left untouched would count as sounding.
std::vector<float> mix(SdlAudioBackend& b, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.f);
    b.Mix(out.data(), frames);
    return out;
}

// Frames of a stereo buffer (left channel) that are not silent.
int soundingFrames(const std::vector<float>& stereo) {
    int n = 0;
    for (std::size_t i = 0; i < stereo.size(); i += 2)
        if (std::fabs(stereo[i]) > 1e-6f) ++n;
    return n;
}

} // namespace

TEST(SdlAudioBackend, MixesVoicesWithTheirGainOnBothSides) {
    SdlAudioBackend b(Rate);
    // The braces hold gain, then pitch; the last argument is the start offset in seconds. Together
    // the two voices give 0.5 x 0.5 + 0.2 x 1 = 0.45.
    b.Start(start(1), constantClip(0.5f, 100), {0.5f, 1.f}, 0.0);
    b.Start(start(2), constantClip(0.2f, 100), {1.f, 1.f}, 0.0);
    auto out = mix(b, 50);
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], 0.45f, 1e-5f) << i;
    b.Stop(1);
    // Only 50 of the 100 frames are used up, so voice 2 still has samples here. Voice 1 has to be
    // gone from the very first frame, with no fade.
    out = mix(b, 10);
    EXPECT_NEAR(out[0], 0.2f, 1e-5f);
    EXPECT_EQ(b.voiceCount(), 1u);
}

TEST(SdlAudioBackend, AClipEndsAfterItsLengthAtItsPitch) {
    SdlAudioBackend b(Rate);
    b.Start(start(1), constantClip(0.5f, 400), {1.f, 1.f}, 0.0);
    EXPECT_EQ(soundingFrames(mix(b, 600)), 400);
    // Twice the pitch: half the time; a clip at another rate is resampled to the device's.
    b.Start(start(2), constantClip(0.5f, 400), {1.f, 2.f}, 0.0);
    // Voice 1 is still registered but past its end, so it adds nothing and the count is voice 2's
    // alone: 400 / 2.
    EXPECT_EQ(soundingFrames(mix(b, 600)), 200);
    // 400 frames at 4000 Hz last 0.1 s, which is 800 frames at the device's rate.
    b.Start(start(3), constantClip(0.5f, 400, Rate / 2), {1.f, 1.f}, 0.0);
    EXPECT_EQ(soundingFrames(mix(b, 1000)), 800);
    // Ended voices wait for the audio system to stop them.
    EXPECT_EQ(b.voiceCount(), 3u);
}

TEST(SdlAudioBackend, LoopingVoicesWrapRound) {
    std::vector<float> ramp(100);
    for (int i = 0; i < 100; ++i)
        ramp[static_cast<std::size_t>(i)] = static_cast<float>(i) / 100.f;
    SdlAudioBackend b(Rate);
    b.Start(start(1, true), std::make_shared<const AudioClip>("ramp", ramp, Rate, 1), {1.f, 1.f}, 0.0);
    // Each sample's value tells its place in the clip. 250 frames are two and a half rounds, so
    // frames 10, 110 and 210 all read sample 10.
    auto out = mix(b, 250);
    EXPECT_NEAR(out[2 * 10], 0.10f, 1e-4f);
    EXPECT_NEAR(out[2 * 110], 0.10f, 1e-4f);
    EXPECT_NEAR(out[2 * 210], 0.10f, 1e-4f);
}

TEST(SdlAudioBackend, PauseSeekAndGainChanges) {
    std::vector<float> ramp(1000);
    for (int i = 0; i < 1000; ++i)
        ramp[static_cast<std::size_t>(i)] = static_cast<float>(i) / 1000.f;
    SdlAudioBackend b(Rate);
    // 100 / 8000 s is 100 frames in, where the ramp is worth 0.100.
    b.Start(start(1), std::make_shared<const AudioClip>("ramp", ramp, Rate, 1), {1.f, 1.f}, 100.0 / Rate);
    EXPECT_NEAR(mix(b, 1)[0], 0.100f, 1e-4f); // from the start offset
    b.SetPaused(1, true);
    // A paused voice is silent and does not advance: the 50 frames pulled here must not move the
    // position checked next.
    EXPECT_EQ(soundingFrames(mix(b, 50)), 0);
    b.SetPaused(1, false);
    EXPECT_NEAR(mix(b, 1)[0], 0.101f, 1e-4f); // where it was
    b.Seek(1, 500.0 / Rate);
    EXPECT_NEAR(mix(b, 1)[0], 0.500f, 1e-4f);
    // A new gain glides in rather than jumping.
    b.Update(1, {0.f, 1.f});
    // The voice stands at sample 501, so a first value above 0.45 means the gain has barely
    // dropped. The last frame reads sample 800, still inside the clip, so its silence comes from
    // the gain and not from the clip's end.
    auto out = mix(b, 300);
    EXPECT_GT(out[0], 0.45f);
    EXPECT_NEAR(out[2 * 299], 0.f, 1e-6f);
}

TEST(SdlAudioBackend, StereoClipsKeepTheirSides) {
    SdlAudioBackend b(Rate);
    b.Start(start(1),
            std::make_shared<const AudioClip>("lr", std::vector<float>{0.25f, -0.5f, 0.25f, -0.5f}, Rate, 2),
            {1.f, 1.f}, 0.0);
    auto out = mix(b, 2);
    EXPECT_NEAR(out[0], 0.25f, 1e-6f);
    EXPECT_NEAR(out[1], -0.5f, 1e-6f);
}

TEST(SdlAudioBackend, ClipsWithoutSamplesPlayADistinctToneAsLongAsTheClip) {
    // This constructor takes a name and a length in seconds, and no samples.
    auto click = std::make_shared<const AudioClip>("ui/click", 0.1f);
    auto coin = std::make_shared<const AudioClip>("coin", 0.1f);
    SdlAudioBackend b(Rate);
    b.Start(start(1), click, {1.f, 1.f}, 0.0);
    auto a = mix(b, 1200);
    const int sounding = soundingFrames(a);
    // The lower bound is loose because a wave's near-zero samples count as silent frames.
    EXPECT_GT(sounding, 700);
    EXPECT_LE(sounding, 800); // 0.1 s at 8 kHz
    float peak = 0.f;
    for (float v : a)
        peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.f);

    // The same name sounds the same; another name differs.
    SdlAudioBackend again(Rate), other(Rate);
    again.Start(start(1), click, {1.f, 1.f}, 0.0);
    other.Start(start(1), coin, {1.f, 1.f}, 0.0);
    // Exact equality: the tone depends on nothing that varies between backends.
    EXPECT_EQ(mix(again, 1200), a);
    auto c = mix(other, 1200);
    double diff = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff += std::fabs(a[i] - c[i]);
    EXPECT_GT(diff, 10.0);
}

TEST(SdlAudioBackend, ToneNamesSpreadOverNotesAndWaves) {
    std::set<float> notes;
    std::set<int> waves;
    for (const char* n :
         {"click", "coin", "buy", "splash", "fish", "reel", "error", "popup", "door", "step"}) {
        auto t = SdlAudioBackend::ToneFor(n);
        notes.insert(t.frequency);
        waves.insert(t.wave);
        EXPECT_GE(t.frequency, 190.f);
        EXPECT_LE(t.frequency, 1400.f);
    }
    // Names may share a note or a wave; ten names need only five notes and three waves.
    EXPECT_GE(notes.size(), 5u);
    EXPECT_GE(waves.size(), 3u);
    // Long clips are a phrase: silence between notes' decays is not reached, sound goes on.
    auto t = SdlAudioBackend::ToneFor("music");
    float late = 0.f;
    // Looks at 0.1 s of sound, starting 10 s into a 30 s clip.
    for (int i = 0; i < 800; ++i)
        late = std::max(late, std::fabs(SdlAudioBackend::ToneSample(t, 10.0 + i / 8000.0, 30.0)));
    EXPECT_GT(late, 0.01f);
    EXPECT_EQ(SdlAudioBackend::ToneSample(t, 30.0, 30.0), 0.f);
}

TEST(SdlAudioBackend, TheAudioSystemDrivesIt) {
    HeadlessDriver d(1.f / 60.f);
    auto owned = std::make_unique<SdlAudioBackend>(Rate);
    // Taken before the move below, which leaves owned empty. The system owns the backend from then
    // on, so this pointer is good only while the driver's world keeps it.
    SdlAudioBackend* backend = owned.get();
    d.world().AddSystem<AudioSystem>(d.world(), std::move(owned));
    AudioSource* source = nullptr;
    d.Build([&] {
        GameObject::Create("Ear")->AddComponent<AudioListener>();
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::make_shared<const AudioClip>("bell", 0.5f));
        // Keeps the voice from starting before Play is called.
        source->SetPlayOnAwake(false);
    });
    d.Frame();
    source->SetVolume(0.5f);
    source->Play();
    d.Frame();
    EXPECT_EQ(backend->voiceCount(), 1u);
    // The 0.5 s clip is 4000 frames long, so these 800 fall well inside it.
    EXPECT_GT(soundingFrames(mix(*backend, 800)), 700);
    source->Stop();
    // No frame runs between Stop and this check: the voice has to be gone at once.
    EXPECT_EQ(backend->voiceCount(), 0u);
    EXPECT_EQ(soundingFrames(mix(*backend, 800)), 0);
}

TEST(SdlAudioBackend, OpeningWithoutADeviceSaysWhy) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    // The variable is put back before the checks, so the changed driver name does not carry over
    // to later tests in this process.
    auto b = SdlAudioBackend::Open(error);
    if (before)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(b, nullptr);
    EXPECT_NE(error.find("no sound"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

#endif

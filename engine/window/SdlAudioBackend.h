#pragma once
// Sound through SDL2: the audio system's voices mixed into one stereo float stream.
//
// - A voice plays its clip from the start offset at its pitch (the playback rate; its sign is
//   ignored, as the audio system's clock does), times its gain; gain changes glide over about
//   5 ms so they do not click. A looping voice wraps round; any other falls silent at the end
//   of its clip and waits for the audio system to stop it.
// - Clips with samples are resampled linearly to the device rate; mono plays on both sides,
//   channels past the second are left out.
// - Clips without samples play a generated tone as long as the clip, so every sound key is
//   audible and tells itself apart: its note, wave shape, sweep and rhythm come from a hash of
//   the clip's name. Clips under 0.6 s are one note that decays; longer ones (music, ambience)
//   are a quiet phrase of quarter-second notes that repeats.
// The mixer runs on SDL's audio thread; every call here takes the same lock.
#include "engine/audio/AudioBackend.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default output device and starts it; null with a one-line reason when no
    // device opens.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    // A mixer without a device: Mix pulls the output (tests, offline rendering).
    explicit SdlAudioBackend(int sampleRate);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Start(const AudioStart& start, const std::shared_ptr<const AudioClip>& clip, VoiceMix mix,
               double offset) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Seek(VoiceId voice, double offset) override;
    void Update(VoiceId voice, VoiceMix mix) override;

    // Writes the next `frames` frames of interleaved stereo (left, right) into `out`.
    void Mix(float* out, int frames);
    int sampleRate() const { return rate_; }
    // Voices started and not stopped (silent ones at their end included).
    std::size_t voiceCount() const;
    bool deviceOpen() const { return device_ != 0; }

    // The generated tone of a clip without samples.
    struct Tone {
        float frequency = 440.f; // of the first note
        int wave = 0;            // 0 sine, 1 triangle, 2 hollow (odd harmonics), 3 bright (all)
        float sweep = 0.f;       // relative change of pitch over a short clip
        bool phrase = false;     // a repeating phrase of notes instead of one
        uint8_t steps[8] = {};   // the phrase: scale steps above the first note
    };
    static Tone ToneFor(const std::string& clipName);
    // The tone's value at `t` seconds into a clip `length` seconds long, in [-1, 1].
    static float ToneSample(const Tone& tone, double t, double length);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        Tone tone;
        double position = 0.0; // seconds into the clip
        float gain = 0.f, targetGain = 0.f;
        float pitch = 1.f;
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };
    static void callback(void* self, uint8_t* stream, int bytes);
    void sample(const Voice& v, float& left, float& right) const;

    mutable std::mutex mutex_;
    std::unordered_map<VoiceId, Voice> voices_;
    int rate_;
    uint32_t device_ = 0;
};

} // namespace engine

/*
 * Mixes playing voices into interleaved stereo, from clip samples or from tones generated out of
 * the clip's name. The control calls only edit entries of voices_ under mutex_; sound is made when
 * SDL's audio thread enters callback(), which runs Mix, which reads each voice through sample()
 * and, for clips without samples, ToneSample. Without a device the caller runs Mix itself.
 * Positions and lengths are in seconds, so clips of any rate and the device's rate meet only in
 * Mix and sample().
 */
#include "engine/window/SdlAudioBackend.h"

#include "engine/window/GlApi.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr int GainRampFrames = 256;     // about 5 ms at 48 kHz
constexpr double EndEpsilon = 1e-9;     // seconds; well under one sample
constexpr double PhraseNote = 0.25;     // seconds a note of a phrase lasts
constexpr double PhraseThreshold = 0.6; // clips this long or longer play a phrase
// Semitones above a base note: the five steps 0, 2, 4, 7, 9 repeated over three octaves. ToneFor
// picks a clip's note from the whole table; phrases use the first eight entries.
constexpr int Pentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24, 26, 28, 31, 33};

// FNV-1a over the bytes, then a final mix. The result depends on the name alone, so a sound key
// keeps its tone from run to run; changing anything here changes the generated tones.
uint64_t hashName(const std::string& s) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    // Mix the high bits down so neighbouring names differ in every field.
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    return h;
}

// One cycle per 2 pi of `p`. The factors 0.8 and 0.6 keep the summed harmonics inside [-1, 1]:
// they peak at about 0.75 and 0.92.
double wave(int kind, double p) {
    switch (kind) {
    case 1:
        return (2.0 / 3.14159265358979) * std::asin(std::sin(p));
    case 2:
        return 0.8 * (std::sin(p) + std::sin(3 * p) / 3 + std::sin(5 * p) / 5);
    case 3:
        return 0.6 * (std::sin(p) + std::sin(2 * p) / 2 + std::sin(3 * p) / 3 + std::sin(4 * p) / 4);
    default:
        return std::sin(p);
    }
}

// Sound libraries probing for a device print their own complaints straight to stderr (ALSA
// without a card prints eight lines); while the device opens they go nowhere, so a machine
// without sound gets our one line.
class QuietStderr {
public:
    QuietStderr() {
        // Flushed before the switch so text already buffered still reaches the real stderr. The
        // redirection holds for the whole process, so the object should live only as long as the
        // device takes to open.
        std::fflush(stderr);
        saved_ = ::dup(2);
        int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) ::dup2(null, 2);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        // Flushed while descriptor 2 still points at /dev/null, or buffered complaints would
        // appear after the restore.
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

} // namespace

SdlAudioBackend::Tone SdlAudioBackend::ToneFor(const std::string& name) {
    const uint64_t h = hashName(name);
    Tone t;
    const int note = Pentatonic[h % std::size(Pentatonic)];
    // From 196 Hz up to about 1319 Hz; note 12 gives 392 Hz.
    t.frequency = static_cast<float>(196.0 * std::pow(2.0, note / 12.0));
    t.wave = static_cast<int>((h >> 8) % 4);
    const int sweep = static_cast<int>((h >> 12) % 3);
    t.sweep = sweep == 0 ? 0.f : (sweep == 1 ? 0.35f : -0.3f);
    // Three bits of the hash for each step, from bit 20 up, so a step is 0 to 7 and indexes the
    // table's first eight notes.
    for (int k = 0; k < 8; ++k)
        t.steps[k] = static_cast<uint8_t>((h >> (20 + 3 * k)) % 8);
    return t;
}

float SdlAudioBackend::ToneSample(const Tone& tone, double t, double length) {
    if (t < 0.0 || t >= length || length <= 0.0) return 0.f;
    // The last 10 ms fade to zero so the end does not click; a clip under 40 ms fades over its
    // last quarter.
    const double release = std::min(0.01, length / 4);
    const double tail = std::min(1.0, (length - t) / release);
    if (length < PhraseThreshold) {
        const double attack = std::min(0.005, length / 4);
        const double env = std::min(1.0, t / attack) * std::exp(-3.0 * t / length) * tail;
        // The pitch moves linearly from f to f * (1 + sweep), and the phase is the integral of
        // that, hence the half. At 392 Hz with a sweep of 0.35 the note ends near 529 Hz.
        const double phase = TwoPi * tone.frequency * (t + tone.sweep * t * t / (2.0 * length));
        return static_cast<float>(0.3 * env * wave(tone.wave, phase));
    }
    // A phrase an octave lower, quieter: background sounds stay in the background.
    const auto index = static_cast<std::size_t>(t / PhraseNote);
    const double local = t - static_cast<double>(index) * PhraseNote;
    const int step = Pentatonic[tone.steps[index % 8]];
    const double f = tone.frequency * 0.5 * std::pow(2.0, step / 12.0);
    const double env = std::min(1.0, local / 0.005) * std::exp(-6.0 * local) * tail;
    return static_cast<float>(0.15 * env * wave(tone.wave, TwoPi * f * local));
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    gl::DriverAllocationScope systemLibraries;
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    auto backend = std::make_unique<SdlAudioBackend>(48000);
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::callback;
    // SDL keeps this raw pointer. Handing the unique_ptr to the caller does not move the object,
    // so it stays valid until the destructor closes the device.
    want.userdata = backend.get();
    SDL_AudioSpec have{};
    // SDL converts format and channels for us; a device rate other than ours is used as is.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (dev == 0) {
        error = std::string("no sound device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so the callback cannot run before the last line here starts it;
    // that is why rate_ is set without the lock.
    backend->rate_ = have.freq > 0 ? have.freq : 48000;
    backend->device_ = dev;
    SDL_PauseAudioDevice(dev, 0);
    return backend;
}

// At least 1, because Mix divides by the rate.
SdlAudioBackend::SdlAudioBackend(int sampleRate) : rate_(std::max(sampleRate, 1)) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) {
        gl::DriverAllocationScope systemLibraries;
        // Closing the device ends the callbacks, so it comes before voices_ and mutex_ are
        // destroyed. A backend made without a device never started SDL audio and must not shut it
        // down.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::callback(void* self, uint8_t* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A frame is two floats, 8 bytes: 8192 bytes are 1024 frames.
    backend->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

// The voice is prepared before taking the lock, to hold up the audio thread as briefly as
// possible. Starting an id that is already present replaces that voice, and a null clip leaves
// everything as it was. Gain and target start equal, so there is no glide in.
void SdlAudioBackend::Start(const AudioStart& start, const std::shared_ptr<const AudioClip>& clip,
                            VoiceMix mix, double offset) {
    if (!clip) return;
    Voice v;
    v.clip = clip;
    if (!clip->hasSamples()) v.tone = ToneFor(clip->name());
    v.position = std::max(0.0, offset);
    v.gain = v.targetGain = mix.gain;
    v.pitch = mix.pitch;
    v.loop = start.loop;
    std::lock_guard lock(mutex_);
    voices_[start.voice] = std::move(v);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void SdlAudioBackend::Seek(VoiceId voice, double offset) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.position = std::max(0.0, offset);
        // Lets a voice that had run out play again. An offset past the end is left for Mix, which
        // wraps or ends the voice.
        it->second.ended = false;
    }
}

void SdlAudioBackend::Update(VoiceId voice, VoiceMix mix) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) {
        // Only the target changes here; Mix glides towards it. The new pitch applies in full from
        // the next Mix.
        it->second.targetGain = mix.gain;
        it->second.pitch = mix.pitch;
    }
}

std::size_t SdlAudioBackend::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

// Expects mutex_ to be held. Blends the two frames around the position: 0.001 s into a 22050 Hz
// clip is frame 22.05, so 95% of frame 22 and 5% of frame 23.
void SdlAudioBackend::sample(const Voice& v, float& left, float& right) const {
    const AudioClip& c = *v.clip;
    if (!c.hasSamples()) {
        left = right = ToneSample(v.tone, v.position, c.length());
        return;
    }
    const auto& s = c.samples();
    const std::size_t ch = static_cast<std::size_t>(std::max(c.channels(), 1));
    const std::size_t frames = s.size() / ch;
    if (frames == 0) {
        left = right = 0.f;
        return;
    }
    const double at = v.position * c.frequency();
    const auto i0 = std::min(static_cast<std::size_t>(at), frames - 1);
    // Past the last frame a looping voice blends into frame 0, which keeps the seam smooth; any
    // other repeats the last frame.
    const std::size_t i1 = i0 + 1 < frames ? i0 + 1 : (v.loop ? 0 : i0);
    const float frac = static_cast<float>(at - static_cast<double>(i0));
    auto read = [&](std::size_t frame, std::size_t channel) {
        return s[frame * ch + std::min(channel, ch - 1)];
    };
    left = read(i0, 0) + (read(i1, 0) - read(i0, 0)) * frac;
    right = read(i0, 1) + (read(i1, 1) - read(i0, 1)) * frac;
}

void SdlAudioBackend::Mix(float* out, int frames) {
    // Voices are added on top of each other, so the buffer has to start silent.
    std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(std::max(frames, 0)), 0.f);
    std::lock_guard lock(mutex_);
    for (auto& [id, v] : voices_) {
        if (v.paused || v.ended) continue;
        // From the samples themselves: the clip's float length is a little off.
        const AudioClip& c = *v.clip;
        const double length = c.hasSamples() && c.frequency() > 0
                                  ? static_cast<double>(c.samples().size() /
                                                        static_cast<std::size_t>(std::max(c.channels(), 1))) /
                                        c.frequency()
                                  : c.length();
        // Clip seconds per output frame; pitch 2 at 48000 Hz advances 1/24000 s.
        const double step = std::fabs(static_cast<double>(v.pitch)) / rate_;
        const float g0 = v.gain, g1 = v.targetGain;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= length - EndEpsilon) {
                // A clip of no length ends even when looping, which also keeps fmod from dividing
                // by zero.
                if (!v.loop || length <= 0.0) {
                    v.ended = true;
                    break;
                }
                // The remainder keeps the overshoot, so loops do not drift. A position just short
                // of the end passes through fmod unchanged, and the next line sends it to the
                // start.
                v.position = std::fmod(std::max(v.position, 0.0), length);
                if (v.position >= length - EndEpsilon) v.position = 0.0;
            }
            const float g = i < GainRampFrames && g0 != g1
                                ? g0 + (g1 - g0) * static_cast<float>(i + 1) / GainRampFrames
                                : g1;
            float l = 0.f, r = 0.f;
            sample(v, l, r);
            out[2 * i] += l * g;
            out[2 * i + 1] += r * g;
            v.position += step;
        }
        // A buffer shorter than the ramp stores the gain it got to, so the next one continues
        // without a jump: from 0 to 1, a 128-frame buffer ends at 0.5 and the next at 0.75.
        v.gain = frames >= GainRampFrames ? g1 : g0 + (g1 - g0) * static_cast<float>(frames) / GainRampFrames;
    }
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.f, 1.f);
}

} // namespace engine

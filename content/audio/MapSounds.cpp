/*
 * Synthesises the looping tunes and ambience as sample buffers and hangs them on looping sources
 * in the scene. PrepareMapSounds can render all five clips on a worker; the next MapMusicClip or
 * AmbienceClip call then collects and registers them, and a clip that is still lacking is rendered
 * on the spot. BuildMapSounds and AddWaterSound attach the clips to objects, with a GameSound
 * beside each source. The worker's result sits in one future without a lock, so preparing and
 * fetching belong on the same thread.
 */
#include "content/audio/MapSounds.h"

#include "Scripts/Gameplay/DayOnlySound.h"
#include "Scripts/Gameplay/GameSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <iterator>
#include <string>
#include <vector>

namespace content {

using engine::AudioClip;
using Rivadan::Gameplay::GameSound;

namespace {

constexpr int Rate = 22050;
constexpr double TwoPi = 6.283185307179586;

// A fixed number sequence of its own: the clips never touch the game's random generator.
struct Sequence {
    uint32_t state;
    uint32_t next() {
        // Unsigned overflow wraps modulo 2^32 by definition, so a seed gives the same sequence
        // everywhere.
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat with short periods, so eight are dropped; unit()
        // divides by 2^24 to match the 24 bits left.
        return state >> 8;
    }
    double unit() { return next() / 16777216.0; } // [0, 1)
    // n must be positive; the result runs from 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    double range(double a, double b) { return a + (b - a) * unit(); }
};

// ratio multiplies the note's frequency and gain its amplitude; a decay of 0.5 makes the partial
// die away twice as fast as the note.
struct Partial {
    double ratio, gain, decay; // decay relative to the note's
};

// Adds a struck note into a looping buffer: what runs past the end sounds again from the start.
// Each partial is a rotating phasor with a decaying length: no sine or exponential per sample.
void strike(std::vector<float>& buf, double at, double freq, double amp, double decay,
            const std::vector<Partial>& partials) {
    // buf must not be empty, since n is the divisor that wraps the start.
    const auto n = static_cast<int64_t>(buf.size());
    const auto start = static_cast<int64_t>(at * Rate) % n;
    const auto attack = static_cast<int64_t>(0.006 * Rate);
    for (const Partial& p : partials) {
        const double w = TwoPi * freq * p.ratio / Rate;
        // w is the phase step per sample in radians, whose limit is pi; 3.1 is about 10.9 kHz at
        // this rate. A partial beyond the limit would fold back as a false lower tone.
        if (w >= 3.1) continue; // above what the clip's rate can hold
        // decay times p.decay is a time constant in seconds, and fade is its factor per sample.
        // After 4.6 time constants the partial is at about 0.01, where len ends it unless the 4
        // second cap or the buffer's length comes first.
        const double c = std::cos(w), sn = std::sin(w), fade = std::exp(-1.0 / (decay * p.decay * Rate));
        // Down 40 dB, under everything else by then.
        const auto len = std::min(static_cast<int64_t>(std::min(4.6 * decay * p.decay, 4.0) * Rate), n);
        double x = 0, y = amp * p.gain; // y carries the sine
        float* out = buf.data() + start;
        for (int64_t i = 0; i < len; ++i) {
            // len never exceeds n, so a note crosses the end at most once and one step back is
            // enough.
            if (start + i == n) out -= n;
            const double ramp = i < attack ? static_cast<double>(i) / attack : 1.0;
            out[i] += static_cast<float>(ramp * x);
            // Both new values need the old x and y, so neither may be overwritten before both are
            // computed.
            const double nx = x * c + y * sn, ny = y * c - x * sn;
            x = nx * fade;
            y = ny * fade;
        }
    }
}

// Scales the loudest sample to peak, because overlapping notes can add up to far more than one
// voice.
void normalize(std::vector<float>& buf, float peak) {
    float most = 0;
    for (float v : buf)
        most = std::max(most, std::abs(v));
    // A silent buffer stays as it is instead of dividing by zero.
    if (most > 0)
        for (float& v : buf)
            v *= peak / most;
}

struct TuneSpec {
    const char* name;
    double bpm;
    double root; // Hz of scale degree 0
    // Semitones above the root for the five notes of one octave, so degree 5 is the root an octave
    // up.
    std::array<int, 5> scale;
    uint32_t seed;
    std::vector<Partial> lead;
    double leadDecay;
    std::array<int, 8> bassDegrees; // one per bar
    bool gong, tick;
};

// Degrees may be negative, so the octave is rounded down. Degree -2 gives octave -1 and index 3;
// in the Lumbo scale that is 7 - 12 = -5 semitones, about 220 Hz. Plain division would give octave
// 0 and a negative index.
double degreeHz(const TuneSpec& s, int degree) {
    const int octave = degree >= 0 ? degree / 5 : -((4 - degree) / 5);
    const int step = s.scale[static_cast<std::size_t>(degree - 5 * octave)] + 12 * octave;
    return s.root * std::pow(2.0, step / 12.0);
}

// Two-bar phrases A and B walked over two octaves of the scale, played A A B A; a bass on the
// first and third beats; the village adds a gong every two bars, the town an off-beat tick.
std::vector<float> renderTune(const TuneSpec& s) {
    constexpr int Bars = 8, Eighths = 8;
    // Seconds per eighth note, half a beat. At 84 bpm this is 0.357 s, so the 64 eighths make a
    // loop of about 22.9 s, or 504000 samples.
    const double eighth = 30.0 / s.bpm;
    std::vector<float> buf(static_cast<std::size_t>(std::lround(Bars * Eighths * eighth * Rate)), 0.f);
    Sequence seq{s.seed};
    // Both calls draw from the same seq, so A and B differ. Adding or removing one draw changes
    // the notes after it.
    auto phrase = [&] {
        std::vector<int> notes;
        int degree = 5;
        for (int k = 0; k < 2 * Eighths; ++k) {
            // The first note of each half bar is never a rest. -1 is free to mark rests because
            // the clamp below keeps degrees at 2 or higher.
            if (k > 0 && k % 4 != 0 && seq.unit() < 0.3) {
                notes.push_back(-1);
                continue;
            }
            static constexpr int steps[] = {-2, -1, -1, 0, 1, 1, 2};
            // The steps sum to zero, so the walk has no built-in drift up or down; the clamp holds
            // it to the two octaves in use.
            degree = std::clamp(degree + steps[seq.below(7)], 2, 10);
            notes.push_back(degree);
        }
        // Replaces the last entry even if it was a rest, so each phrase ends on a sounding note.
        notes.back() = seq.unit() < 0.5 ? 5 : 7; // the phrase comes home
        return notes;
    };
    const std::vector<int> a = phrase(), b = phrase();
    const std::vector<int>* order[] = {&a, &a, &b, &a};
    for (int p = 0; p < 4; ++p)
        for (int k = 0; k < 2 * Eighths; ++k) {
            const int degree = (*order[p])[static_cast<std::size_t>(k)];
            if (degree < 0) continue;
            const double at = (p * 2 * Eighths + k) * eighth;
            strike(buf, at, degreeHz(s, degree), k % 4 == 0 ? 0.9 : 0.7, s.leadDecay, s.lead);
        }
    const std::vector<Partial> bass{{1, 1, 1}, {2, 0.3, 0.5}};
    for (int bar = 0; bar < Bars; ++bar) {
        const int degree = s.bassDegrees[static_cast<std::size_t>(bar)];
        // Minus 5 lowers the note one octave and the halving another: degree 0 in Lumbo sounds at
        // 293.66 / 4 = 73.4 Hz. The second note of the bar lies two scale steps higher.
        strike(buf, bar * Eighths * eighth, degreeHz(s, degree - 5) / 2, 0.8, 0.7, bass);
        strike(buf, (bar * Eighths + 4) * eighth, degreeHz(s, degree - 3) / 2, 0.6, 0.6, bass);
        if (s.gong && bar % 2 == 0)
            strike(buf, bar * Eighths * eighth, s.root / 4, 0.9, 1.6,
                   {{1, 1, 1}, {1.49, 0.4, 0.6}, {2.03, 0.3, 0.4}});
    }
    // The noise is drawn after both phrases, so switching the tick on or off leaves the melody
    // unchanged.
    if (s.tick) {
        const auto tickLen = static_cast<int>(0.02 * Rate);
        for (int k = 1; k < Bars * Eighths; k += 2) {
            const auto start = static_cast<std::size_t>(k * eighth * Rate);
            for (int i = 0; i < tickLen; ++i)
                buf[(start + static_cast<std::size_t>(i)) % buf.size()] +=
                    static_cast<float>(0.08 * (seq.unit() * 2 - 1) * std::exp(-i / (0.004 * Rate)));
        }
    }
    // Scaling comes after all voices are mixed, which keeps their relative loudness.
    normalize(buf, 0.3f);
    return buf;
}

// The specs are built once and stay in place, so the reference can be kept. A value outside the
// enum falls through to lumbo.
const TuneSpec& specOf(MapTune tune) {
    static const TuneSpec lumbo{"Music_Lumbo", 84,
                                293.66,        {0, 2, 5, 7, 9},
                                0x1b0u,        {{1, 1, 1}, {4, 0.25, 0.25}, {10, 0.05, 0.1}},
                                0.45,          {0, 0, 3, 0, 0, 3, 4, 0},
                                false,         false};
    static const TuneSpec kampung{"Music_Kampung",
                                  72,
                                  329.63,
                                  {0, 1, 3, 7, 8},
                                  0x4a3u,
                                  {{1, 1, 1}, {2.76, 0.4, 0.5}, {5.4, 0.15, 0.25}},
                                  0.7,
                                  {0, 0, 3, 3, 0, 0, 4, 0},
                                  true,
                                  false};
    static const TuneSpec kota{"Music_Kota", 108,
                               392.0,        {0, 2, 4, 7, 9},
                               0x2c7u,       {{1, 1, 1}, {3, 0.3, 0.5}, {5, 0.12, 0.3}},
                               0.3,          {0, 3, 4, 0, 0, 3, 4, 0},
                               false,        true};
    switch (tune) {
    case MapTune::Kampung:
        return kampung;
    case MapTune::Kota:
        return kota;
    case MapTune::Lumbo:
        break;
    }
    return lumbo;
}

// Calls of three to six rising and falling chirps, four over ten seconds.
std::vector<float> renderBirds() {
    std::vector<float> buf(static_cast<std::size_t>(10 * Rate), 0.f);
    Sequence seq{0xb1d5u};
    for (int call = 0; call < 4; ++call) {
        // Each call has a slot of 2.5 s. At the latest start and with six of the longest chirps it
        // is over after 1.2 + 6 * (0.09 + 0.07) = 2.16 s, so calls never overlap.
        double at = call * 2.5 + seq.range(0, 1.2);
        const double base = seq.range(2800, 4200);
        const int chirps = 3 + seq.below(4);
        for (int c = 0; c < chirps; ++c) {
            const double len = seq.range(0.05, 0.09), sweep = seq.range(-0.3, 0.35);
            const auto start = static_cast<std::size_t>(at * Rate);
            double phase = 0;
            for (int i = 0; i < static_cast<int>(len * Rate); ++i) {
                const double u = i / (len * Rate);
                const double f = base * (1 + sweep * u) * (1 + 0.04 * std::sin(TwoPi * 35 * u * len));
                // The pitch moves within a chirp, so phase is summed sample by sample; multiplying
                // the current pitch by the time would bend the sweep.
                phase += TwoPi * f / Rate;
                // Zero at both ends of the chirp, so it starts and stops without a click.
                const double env = std::sin(3.141592653589793 * u);
                buf[(start + static_cast<std::size_t>(i)) % buf.size()] +=
                    static_cast<float>(env * env * std::sin(phase));
            }
            at += len + seq.range(0.03, 0.07);
        }
    }
    normalize(buf, 0.25f);
    return buf;
}

// Low, slowly swelling noise with a few bubbles; the end fades into the start.
std::vector<float> renderWater() {
    // The raw noise runs Fade samples past the loop's length to supply the crossfade.
    constexpr int Length = 8 * Rate, Fade = Rate / 4;
    std::vector<float> raw(static_cast<std::size_t>(Length + Fade));
    Sequence seq{0x3a7e5u};
    double lp1 = 0, lp2 = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        // Two low-pass filters in a row take the hiss out of the white noise.
        lp1 += 0.08 * ((seq.unit() * 2 - 1) - lp1);
        lp2 += 0.25 * (lp1 - lp2);
        // The swells complete four and three whole cycles in 8 s, so the loudness matches at the
        // seam. A different Length needs periods that fit it again.
        const double swell =
            (0.65 + 0.35 * std::sin(TwoPi * t / 2.0)) * (0.75 + 0.25 * std::sin(TwoPi * t * 3 / 8));
        raw[i] = static_cast<float>(lp2 * swell);
    }
    std::vector<float> buf(raw.begin(), raw.begin() + Length);
    // At i = 0 the result is raw[Length], the natural successor of the buffer's last sample, and
    // over a quarter second it blends back to the loop's own start.
    for (int i = 0; i < Fade; ++i) {
        const float w = static_cast<float>(i) / Fade;
        buf[static_cast<std::size_t>(i)] =
            buf[static_cast<std::size_t>(i)] * w + raw[static_cast<std::size_t>(Length + i)] * (1 - w);
    }
    normalize(buf, 0.22f);
    // Bubbles go in after the crossfade, so one that wraps past the end stays whole, and after the
    // scaling, so 0.06 is their final level. Each rises to 1.8 times its starting pitch.
    for (int b = 0; b < 9; ++b) {
        const auto start = static_cast<std::size_t>(seq.range(0, 8) * Rate);
        const double len = seq.range(0.015, 0.035), f0 = seq.range(450, 800);
        double phase = 0;
        for (int i = 0; i < static_cast<int>(len * Rate); ++i) {
            const double u = i / (len * Rate);
            phase += TwoPi * f0 * (1 + 0.8 * u) / Rate;
            buf[(start + static_cast<std::size_t>(i)) % buf.size()] +=
                static_cast<float>(0.06 * std::sin(3.141592653589793 * u) * std::sin(phase));
        }
    }
    return buf;
}

// A name registered without samples counts as not ready, so callers go on to make the clip.
bool ready(const std::string& name) {
    auto clip = AudioClip::Get(name);
    return clip && clip->hasSamples();
}

// Valid only between the launch of the worker and the collection of its clips.
std::future<std::vector<AudioClip>>& pending() {
    static std::future<std::vector<AudioClip>> clips;
    return clips;
}

// Registers what the worker made, once it has: the first map waits for it if it must.
void takePrepared() {
    if (!pending().valid()) return;
    // get() blocks until the worker ends and leaves the future invalid, so later calls return at
    // once. A clip that is already ready is kept and the worker's copy dropped.
    for (AudioClip& clip : pending().get())
        if (!ready(clip.name())) AudioClip::Register(std::move(clip));
}

engine::AudioSource* loopingSource(engine::GameObject* g, std::shared_ptr<const AudioClip> clip) {
    auto* source = g->AddComponent<engine::AudioSource>();
    source->SetClip(std::move(clip));
    source->SetLoop(true);
    source->SetPlayOnAwake(true);
    source->SetVolume(0); // silent until the setting reaches it
    return source;
}

// multiplier sets this sound's level relative to the others of its type.
void follow(engine::GameObject* g, engine::AudioSource* source, GameSound::SoundType type, float multiplier) {
    auto* sound = g->AddComponent<GameSound>();
    sound->Type = type;
    sound->Audio = source;
    sound->VolumeMultiplier = multiplier;
}

} // namespace

void PrepareMapSounds() {
    static constexpr const char* names[] = {"Music_Lumbo", "Music_Kampung", "Music_Kota", "Ambience_Birds",
                                            "Ambience_Water"};
    // The tunes' specs must outlive the worker: made before the future, they are destroyed after
    // it at exit, and the future's destruction waits for the worker.
    for (MapTune tune : {MapTune::Lumbo, MapTune::Kampung, MapTune::Kota})
        specOf(tune);
    // Starts no second worker while one result is uncollected, and none when all five clips have
    // samples.
    if (pending().valid() || std::all_of(std::begin(names), std::end(names), ready)) return;
    // The async policy forces a separate thread; a deferred task would run only at get(). The
    // worker just renders, and registration happens in takePrepared on the caller's thread.
    pending() = std::async(std::launch::async, [] {
        std::vector<AudioClip> clips;
        for (MapTune tune : {MapTune::Lumbo, MapTune::Kampung, MapTune::Kota})
            clips.emplace_back(specOf(tune).name, renderTune(specOf(tune)), Rate, 1);
        clips.emplace_back("Ambience_Birds", renderBirds(), Rate, 1);
        clips.emplace_back("Ambience_Water", renderWater(), Rate, 1);
        return clips;
    });
}

// Collecting comes first, so a tune the worker has made is not rendered twice.
std::shared_ptr<const AudioClip> MapMusicClip(MapTune tune) {
    takePrepared();
    const TuneSpec& s = specOf(tune);
    if (ready(s.name)) return AudioClip::Get(s.name);
    return AudioClip::Register(AudioClip(s.name, renderTune(s), Rate, 1));
}

// The worker's clips are collected before the name is checked, so even an unknown name can wait
// for them.
std::shared_ptr<const AudioClip> AmbienceClip(std::string_view name) {
    takePrepared();
    if (name != "Ambience_Birds" && name != "Ambience_Water") return nullptr;
    const std::string key(name);
    if (ready(key)) return AudioClip::Get(key);
    return AudioClip::Register(
        AudioClip(key, key == "Ambience_Birds" ? renderBirds() : renderWater(), Rate, 1));
}

void BuildMapSounds(MapTune tune) {
    engine::World& world = engine::World::Current();
    engine::World::BuildScope scope(world);
    auto* sounds = engine::GameObject::Create("Sounds");
    auto* music = engine::GameObject::Create("Music", sounds->transform());
    engine::AudioSource* tuneSource = loopingSource(music, MapMusicClip(tune));
    follow(music, tuneSource, GameSound::SoundType::Music, 1.f);
    // The sound player outlives the maps: the last map's entries have gone by now.
    if (auto* player = Instance::Find<AudioManager>()) {
        std::erase_if(player->Musics, [](const auto& h) { return !h; });
        // Without a sound player the tune still gets its source and GameSound; it is just not
        // listed.
        player->Musics.emplace_back(tuneSource);
    }
    auto* birds = engine::GameObject::Create("Birds", sounds->transform());
    engine::AudioSource* song = loopingSource(birds, AmbienceClip("Ambience_Birds"));
    follow(birds, song, GameSound::SoundType::Sound, 0.4f);
    birds->AddComponent<Rivadan::Gameplay::DayOnlySound>()->Audio = song; // by day only
}

// The components go on the parent's own object, not on a new child.
void AddWaterSound(engine::Transform* parent) {
    engine::GameObject* g = parent->gameObject();
    engine::AudioSource* source = loopingSource(g, AmbienceClip("Ambience_Water"));
    // Makes the sound positional, unlike the music and birds, whose blend is left unset.
    source->SetSpatialBlend(1);
    source->SetRolloffMode(engine::AudioRolloffMode::Linear);
    source->SetMinDistance(3);
    source->SetMaxDistance(18);
    follow(g, source, GameSound::SoundType::Sound, 0.6f);
}

} // namespace content

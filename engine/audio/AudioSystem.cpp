/*
 * Keeps the list of sounding voices and drives the backend from it. StartVoice pairs a new id with
 * its source and starts the backend; Update then moves each unpaused source's time on, works out
 * its gain for the listener and sends gain and pitch on. An entry counts only while its source
 * still holds the same id, so Update stops and drops those whose source is gone or has moved to
 * another voice.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend) : world_(world) {
    if (!backend) {
        auto recording = std::make_unique<RecordingAudioBackend>();
        // A plain pointer into the object that backend_ owns, taken before the moves give that
        // object away. For a supplied backend of another type the cast below leaves it null, and
        // Started() then returns an empty list.
        recorder_ = recording.get();
        backend = std::move(recording);
    } else {
        recorder_ = dynamic_cast<RecordingAudioBackend*>(backend.get());
    }
    backend_ = std::move(backend);
}

AudioSystem::~AudioSystem() = default;

const std::vector<AudioStart>& AudioSystem::Started() const {
    static const std::vector<AudioStart> none;
    return recorder_ ? recorder_->starts() : none;
}

void AudioSystem::ClearStarted() {
    if (recorder_) recorder_->ClearStarts();
}

AudioListener* AudioSystem::listener() const {
    // The earliest added listener that is still alive and enabled wins; later ones take over only
    // when it drops out.
    for (const auto& h : listeners_)
        if (AudioListener* l = h.Get(); l && l->isActiveAndEnabled()) return l;
    return nullptr;
}

float AudioSystem::ComputeGain(const AudioSource& source) const {
    return gainFor(source, listener());
}

float AudioSystem::gainFor(const AudioSource& source, const AudioListener* ear) const {
    if (source.mute_ || !ear) return 0.f;
    const float blend = source.spatialBlend_;
    float attenuation = 1.f;
    if (blend > 0.f)
        attenuation =
            source.Rolloff(Vector3::Distance(source.transform()->position(), ear->transform()->position()));
    // Volume 0.8, blend 0.5 and attenuation 0.5 give 0.8 × (0.5 + 0.25) = 0.6.
    return source.volume_ * ((1.f - blend) + blend * attenuation);
}

VoiceId AudioSystem::StartVoice(AudioSource& source) {
    AudioStart start;
    // Ids begin at 1 because a source uses 0 for "no voice".
    start.voice = nextVoice_++;
    start.frame = world_.time().frameCount;
    start.source = source.name();
    start.clip = source.clip_ ? source.clip_->name() : std::string();
    start.volume = source.volume_;
    start.pitch = source.pitch_;
    start.spatialBlend = source.spatialBlend_;
    start.loop = source.loop_;
    start.position = source.transform()->position();
    source.gain_ = ComputeGain(source);
    voices_.push_back({start.voice, Handle<AudioSource>(&source)});
    backend_->Start(start, source.clip_, {source.gain_, source.pitch_}, source.time_);
    // The caller must store this id in the source's voice_, or the next Update takes the entry for
    // a stale one and stops it.
    return start.voice;
}

void AudioSystem::StopVoice(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    voices_.erase(it);
    backend_->Stop(voice);
}

void AudioSystem::PauseVoice(VoiceId voice, bool paused) {
    backend_->SetPaused(voice, paused);
}

void AudioSystem::SeekVoice(VoiceId voice, double offset) {
    backend_->Seek(voice, offset);
}

void AudioSystem::AddListener(AudioListener* l) {
    Handle<AudioListener> h(l);
    if (std::find(listeners_.begin(), listeners_.end(), h) == listeners_.end()) listeners_.push_back(h);
}

void AudioSystem::RemoveListener(AudioListener* l) {
    Handle<AudioListener> h(l);
    // Handles of listeners that no longer exist are swept out along the way.
    std::erase_if(listeners_, [&](const Handle<AudioListener>& x) { return x == h || !x; });
}

void AudioSystem::Update(float) {
    // Sound runs in real time, whatever scales the game's clock.
    const double dt = world_.time().unscaledDeltaTime;
    const int64_t frame = world_.time().frameCount;
    const AudioListener* ear = listener();
    constexpr double eps = 1e-6;

    std::vector<Voice> kept;
    kept.reserve(voices_.size());
    for (const Voice& v : voices_) {
        AudioSource* s = v.source.Get();
        if (!s || s->voice_ != v.id) {
            backend_->Stop(v.id);
            continue;
        }
        if (s->paused_) {
            kept.push_back(v);
            continue;
        }
        // A voice started this frame has not played any of it yet.
        if (s->startFrame_ != frame) {
            const double length = s->clip_ ? s->clip_->length() : 0.0;
            // A negative pitch also moves the time forward.
            s->time_ += dt * std::fabs(s->pitch_);
            if (s->time_ + eps >= length) {
                if (!s->loop_) {
                    backend_->Stop(v.id);
                    s->voice_ = 0;
                    s->time_ = 0.0;
                    s->gain_ = 0.f;
                    continue;
                }
                // With a 2 s clip, 2.3 wraps to 0.3, while 1.9999995, within eps of the end,
                // restarts at 0. A zero length also gives 0, which keeps fmod from dividing by
                // zero.
                s->time_ = (length > 0.0 && s->time_ >= length) ? std::fmod(s->time_, length) : 0.0;
            }
        }
        s->gain_ = gainFor(*s, ear);
        backend_->Update(v.id, {s->gain_, s->pitch_});
        kept.push_back(v);
    }
    voices_.swap(kept);
}

} // namespace engine

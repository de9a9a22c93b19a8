/*
 * Drives one voice in the audio system from a source component. `voice_` links the two: 0 means no
 * voice, `Play` fills it, `Stop` clears it, and pausing keeps it. Disabling and destroying both go
 * through `Stop`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {
// Null also for a source without an object, whose world is then not asked for.
AudioSystem* existingSystem(const Component& source) {
    return source.gameObject() ? source.world().FindSystem<AudioSystem>() : nullptr;
}
} // namespace

bool AudioSource::SetClip(std::string_view name) {
    clip_ = AudioClip::Get(name);
    return clip_ != nullptr;
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source on '" + name() + "'");
        return;
    }
    World& world = this->world();
    AudioSystem& audio = world.GetSystem<AudioSystem>();
    if (voice_) audio.StopVoice(voice_);
    // Reset before StartVoice, which is handed the whole source.
    voice_ = 0;
    time_ = 0.0;
    paused_ = false;
    startFrame_ = world.time().frameCount;
    voice_ = audio.StartVoice(*this);
}

void AudioSource::Stop() {
    if (voice_)
        if (AudioSystem* audio = existingSystem(*this)) audio->StopVoice(voice_);
    voice_ = 0;
    paused_ = false;
    time_ = 0.0;
    gain_ = 0.f;
}

void AudioSource::Pause() {
    if (!voice_ || paused_) return;
    paused_ = true;
    gain_ = 0.f;
    if (AudioSystem* audio = existingSystem(*this)) audio->PauseVoice(voice_, true);
}

void AudioSource::UnPause() {
    if (!voice_ || !paused_) return;
    paused_ = false;
    if (AudioSystem* audio = existingSystem(*this)) audio->PauseVoice(voice_, false);
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the length is 0, so the time is clamped to 0.
    const double length = clip_ ? clip_->length() : 0.0;
    time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
    if (voice_)
        if (AudioSystem* audio = existingSystem(*this)) audio->SeekVoice(voice_, time_);
}

float AudioSource::Rolloff(float distance) const {
    if (distance <= minDistance_) return 1.f;
    if (rolloff_ == AudioRolloffMode::Linear) {
        // Past this check max exceeds min, so the divisor is positive. With min 1 and max 5,
        // distance 2 gives 3/4.
        if (distance >= maxDistance_) return 0.f;
        return (maxDistance_ - distance) / (maxDistance_ - minDistance_);
    }
    // Falls as min over distance and levels off at max: with 1 and 5, distance 2 gives 0.5 and
    // distance 10 gives 0.2. The inner max keeps the result from exceeding 1 when max is set below
    // min.
    return minDistance_ / std::min(distance, std::max(maxDistance_, minDistance_));
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

} // namespace engine

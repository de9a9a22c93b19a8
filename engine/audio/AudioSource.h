#pragma once
// Plays one clip at a time, in 2D or at its place in the world.
//
// Playback advances in the audio system's per-frame update by the frame's real (unscaled)
// time times the pitch, starting with the frame after Play. A non-looping source stops by
// itself once its clip length has passed; a looping one wraps. Disabling the source or
// deactivating its object stops it; with playOnAwake it plays again when enabled.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>

namespace engine {

enum class AudioRolloffMode {
    Logarithmic, // minDistance / distance, held at its value from maxDistance on
    Linear,      // 1 at minDistance down to 0 at maxDistance
};

class AudioSource : public Component {
    ENGINE_TYPE(AudioSource)
    friend class AudioSystem;

public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    // Takes the registered clip of that name; false (and no clip) for an unknown name.
    bool SetClip(std::string_view name);

    float volume() const { return volume_; }
    void SetVolume(float v) { volume_ = Mathf::Clamp01(v); }
    float pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    bool mute() const { return mute_; }
    void SetMute(bool v) { mute_ = v; }
    // 0 plays flat (2D); 1 is fully positional; values between blend the two.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float v) { spatialBlend_ = Mathf::Clamp01(v); }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float d) { minDistance_ = std::max(0.f, d); }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d) { maxDistance_ = std::max(0.f, d); }
    AudioRolloffMode rolloffMode() const { return rolloff_; }
    void SetRolloffMode(AudioRolloffMode m) { rolloff_ = m; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }

    // Starts the clip from its beginning (again, when already playing). Nothing without a clip
    // or on a source that is not active and enabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return voice_ != 0 && !paused_; }
    bool isPaused() const { return voice_ != 0 && paused_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    // The gain the listener heard in the last audio update (0 while not playing).
    float audibleGain() const { return gain_; }
    // Attenuation by distance alone, from this source's distances and roll-off mode.
    float Rolloff(float distance) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0.f;
    float minDistance_ = 1.f;
    float maxDistance_ = 500.f;
    AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
    bool playOnAwake_ = true;

    VoiceId voice_ = 0;
    bool paused_ = false;
    double time_ = 0.0;
    int64_t startFrame_ = -1;
    float gain_ = 0.f;
};

} // namespace engine

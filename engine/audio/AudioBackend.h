#pragma once
// Where sound goes. The audio system owns one backend and tells it when a voice starts, stops,
// pauses or seeks, and once a frame the gain and pitch of every sounding voice. Headless runs
// use the recording backend; the windowed front-end mixes real samples behind the same calls.
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using VoiceId = uint64_t;

// What a start looked like, as the recording backend keeps it.
struct AudioStart {
    VoiceId voice = 0;
    int64_t frame = 0;
    std::string source; // the source's object name
    std::string clip;
    float volume = 1.f;
    float pitch = 1.f;
    float spatialBlend = 0.f;
    bool loop = false;
    Vector3 position; // world position of the source at the start
    bool is3D() const { return spatialBlend > 0.f; }
};

// The mix of one voice for this frame: volume after roll-off and mute, and playback rate.
struct VoiceMix {
    float gain = 0.f;
    float pitch = 1.f;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // `offset` is where in the clip playback begins, in seconds.
    virtual void Start(const AudioStart& start, const std::shared_ptr<const AudioClip>& clip, VoiceMix mix,
                       double offset) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Seek(VoiceId voice, double offset) = 0;
    virtual void Update(VoiceId voice, VoiceMix mix) = 0;
};

// Makes no sound; keeps every start, and the last mix of each voice still sounding.
class RecordingAudioBackend : public AudioBackend {
public:
    void Start(const AudioStart& start, const std::shared_ptr<const AudioClip>& clip, VoiceMix mix,
               double offset) override;
    void Stop(VoiceId voice) override { sounding_.erase(voice); }
    void SetPaused(VoiceId, bool) override {}
    void Seek(VoiceId, double) override {}
    void Update(VoiceId voice, VoiceMix mix) override;

    const std::vector<AudioStart>& starts() const { return starts_; }
    void ClearStarts() { starts_.clear(); }
    bool IsSounding(VoiceId voice) const { return sounding_.count(voice) > 0; }
    std::size_t soundingCount() const { return sounding_.size(); }
    // The last mix handed over for a sounding voice; a silent mix for any other.
    VoiceMix MixOf(VoiceId voice) const;

private:
    std::vector<AudioStart> starts_;
    std::unordered_map<VoiceId, VoiceMix> sounding_;
};

} // namespace engine

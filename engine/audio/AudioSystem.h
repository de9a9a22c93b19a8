#pragma once
// Advances every playing audio source once a frame (in the systems' per-frame update),
// computes what the listener hears and hands it to the backend.
//
// Heard gain of a source: 0 when muted or without a listener; else
//   volume × ((1 − spatialBlend) + spatialBlend × rolloff(distance to the listener)).
#include "engine/audio/AudioBackend.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class AudioListener;

class AudioSystem : public System {
public:
    // Without a backend it records (see Started()).
    explicit AudioSystem(World& world, std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;

    void Update(float dt) override;

    // Every start so far, oldest first, when the backend records; else empty.
    const std::vector<AudioStart>& Started() const;
    void ClearStarted();
    AudioBackend& backend() { return *backend_; }
    RecordingAudioBackend* recorder() { return recorder_; }

    // The listener that hears, if any.
    AudioListener* listener() const;
    float ComputeGain(const AudioSource& source) const;
    std::size_t voiceCount() const { return voices_.size(); }

    // Used by sources and listeners.
    VoiceId StartVoice(AudioSource& source);
    void StopVoice(VoiceId voice);
    void PauseVoice(VoiceId voice, bool paused);
    void SeekVoice(VoiceId voice, double offset);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);

private:
    struct Voice {
        VoiceId id;
        Handle<AudioSource> source;
    };
    float gainFor(const AudioSource& source, const AudioListener* listener) const;

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    RecordingAudioBackend* recorder_ = nullptr;
    std::vector<Voice> voices_;
    std::vector<Handle<AudioListener>> listeners_;
    VoiceId nextVoice_ = 1;
};

} // namespace engine

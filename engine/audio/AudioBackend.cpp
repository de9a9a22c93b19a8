/*
 * Keeps a history of starts beside a table of the voices now sounding.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

void RecordingAudioBackend::Start(const AudioStart& start, const std::shared_ptr<const AudioClip>&,
                                  VoiceMix mix, double) {
    starts_.push_back(start);
    sounding_[start.voice] = mix;
}

// An update for a voice that was never started or has stopped is ignored rather than added.
void RecordingAudioBackend::Update(VoiceId voice, VoiceMix mix) {
    auto it = sounding_.find(voice);
    if (it != sounding_.end()) it->second = mix;
}

VoiceMix RecordingAudioBackend::MixOf(VoiceId voice) const {
    auto it = sounding_.find(voice);
    return it == sounding_.end() ? VoiceMix{} : it->second;
}

} // namespace engine

/*
 * Builds clips and shares them through one process-wide table keyed by name. Registering or
 * removing a name changes only later lookups; whoever already holds a clip keeps it alive.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {
// Created on the first call, so clips can be registered during static initialisation.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& registry() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    return clips;
}
} // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)), length_(std::max(0.f, lengthSeconds)) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), frequency_(std::max(0, frequency)),
      channels_(std::max(1, channels)) {
    // Counts whole frames: 96000 samples on 2 channels at 48000 Hz give 48000 frames, or 1 second.
    // A frequency of 0 leaves the length at 0.
    if (frequency_ > 0)
        length_ = static_cast<float>(static_cast<double>(samples_.size() / channels_) / frequency_);
}

std::shared_ptr<const AudioClip> AudioClip::Register(AudioClip clip) {
    auto shared = std::make_shared<const AudioClip>(std::move(clip));
    // `clip` has been moved from, so the key comes from the new object.
    registry()[shared->name()] = shared;
    return shared;
}

std::shared_ptr<const AudioClip> AudioClip::Register(std::string name, float lengthSeconds) {
    return Register(AudioClip(std::move(name), lengthSeconds));
}

std::shared_ptr<const AudioClip> AudioClip::Get(std::string_view name) {
    auto& r = registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second;
}

bool AudioClip::Unregister(std::string_view name) {
    auto& r = registry();
    auto it = r.find(name);
    if (it == r.end()) return false;
    r.erase(it);
    return true;
}

void AudioClip::ClearRegistry() {
    registry().clear();
}

} // namespace engine

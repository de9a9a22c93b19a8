#pragma once
// A sound asset: a name and a length in seconds, with optional PCM samples that only the
// windowed mixer reads. Clips are shared assets, not scene objects, so sources keep them by
// shared pointer; the process-wide registry finds them by name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds);
    // Interleaved float samples in [-1, 1]; the length follows from them.
    AudioClip(std::string name, std::vector<float> samples, int frequency, int channels);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool hasSamples() const { return !samples_.empty(); }
    const std::vector<float>& samples() const { return samples_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

    // Adds a clip under its name, replacing one of the same name.
    static std::shared_ptr<const AudioClip> Register(AudioClip clip);
    static std::shared_ptr<const AudioClip> Register(std::string name, float lengthSeconds);
    // Null for a name that is not registered.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    static bool Unregister(std::string_view name);
    static void ClearRegistry();

private:
    std::string name_;
    float length_ = 0.f;
    std::vector<float> samples_;
    int frequency_ = 0;
    int channels_ = 0;
};

} // namespace engine

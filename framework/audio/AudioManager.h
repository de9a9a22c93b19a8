#pragma once
// The sound player: plays named sound effects from a fixed pool of sources, flat (2D) or at a
// place in the world, with an optional delay, per-clip cooldown and random pitch; holds the
// sound-effect and music volume settings and announces their changes.
//
// One for the whole run. A subclass calls Init at creation (the game's SoundManager does, in
// Awake); Init keeps the first sound player registered and destroys later copies. The static
// plays find it through Instance under "AudioManager".
//
// Choices worth knowing:
//   - With no sound player registered a static play logs an error and does nothing. An unknown
//     clip name plays nothing and logs a warning, once per name.
//   - The cooldown test is made at the call, before the delay: a refused play is dropped.
//     Cooldowns count the frame time in Update the engine's way (engine/core/Timer.h).
//   - A play without delay starts within the call; with a delay it is a routine on the sound
//     player, which goes with it if the sound player is deactivated.
//   - A play takes the pool's first source and moves it behind the others, so the source used
//     longest ago is taken next; a 26th sound cuts off the oldest.
//   - A positioned play reaches `distance` with linear roll-off, full volume inside 1 m (or
//     inside `distance` when that is less). The engine has no Doppler effect to switch off.
//   - Volume = the play's volume × the sound-effect setting, read when the sound starts;
//     sounds already playing keep theirs. Both settings start at 0 until someone sets them.
//   - Random pitch comes from engine::Random, uniform over RandomPitchRange (both ends).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class AudioManager : public engine::Component {
    ENGINE_TYPE(AudioManager)

public:
    struct ClipInfo {
        std::string ClipName;
        std::shared_ptr<const engine::AudioClip> Clip;
    };
    struct ClipCooldown {
        std::string ClipName;
        float CoolDown = 0.f; // seconds left, for reading
        float Duration = 0.f;
        double Elapsed = 0.0;
    };

    // Set by the content: the named clips, and the music players the music setting drives.
    std::vector<ClipInfo> Clips;
    std::vector<engine::Handle<engine::AudioSource>> Musics;

    // A public setting; no play reads it.
    static inline float Default3dSoundDistance = 30.f;
    static inline std::pair<float, float> RandomPitchRange{0.8f, 1.0f};
    static inline int PoolCount = 25;

    // Raised with each new setting; they live for the whole run.
    static inline engine::Event<float> OnSoundVolumeChanged;
    static inline engine::Event<float> OnMusicVolumeChanged;

    // rate: cooldown in seconds, none when 0 or less. Always flat (2D).
    static void Play(const std::string& ClipName, float volume = 1.f, float delay = 0.f, float rate = -1.f,
                     bool randomPitch = false);
    // Flat (2D) unless `distance` is 0 or more: then at `position`, audible out to `distance`.
    static void Play3D(const std::string& ClipName, engine::Vector3 position, float volume = 1.f,
                       float delay = 0.f, float rate = -1.f, bool randomPitch = false, float distance = -1.f);

    void PlayAudio(const std::string& ClipName, float volume, float delay, float rate, bool randomPitch,
                   engine::Vector3 position, float soundDistance);
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);

    float musicVolume() const { return musicVol; }
    float soundVolume() const { return soundVol; }
    engine::Transform* pool() const { return Pool.Get(); }
    const std::vector<ClipCooldown>& coolingDown() const { return cooldowns; }
    bool HasClip(const std::string& ClipName) const { return clips.count(ClipName) > 0; }

    void Update() override;

protected:
    // Run by the subclass at creation.
    void Init();

private:
    engine::Routine IPlay(std::shared_ptr<const engine::AudioClip> clip, float volume, float delay,
                          bool randomPitch, engine::Vector3 position, float soundDistance);
    void StartSound(const std::shared_ptr<const engine::AudioClip>& clip, float volume, bool randomPitch,
                    engine::Vector3 position, float soundDistance);

    std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> clips;
    engine::Handle<engine::Transform> Pool;
    std::vector<ClipCooldown> cooldowns;
    std::set<std::string> reportedUnknown;
    float musicVol = 0.f;
    float soundVol = 0.f;
};

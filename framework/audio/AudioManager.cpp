/*
 * Turns a clip name into a playing source. The static plays find the registered player and call
 * PlayAudio, which looks up the clip, applies the cooldown and starts the sound now or through the
 * IPlay routine; both ways end in StartSound, which picks a pool source and sets it up. Init must
 * have run first, since it builds the clip map and the pool. Update ages the cooldowns that
 * PlayAudio adds.
 */
#include "framework/audio/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/core/TimerTolerance.h"
#include "framework/instance/Instance.h"

#include <algorithm>

using engine::AudioSource;
using engine::GameObject;
using engine::Log;
using engine::Transform;
using engine::Vector3;

namespace {

AudioManager* Require(const std::string& clipName) {
    AudioManager* player = Instance::Find<AudioManager>();
    if (!player) Log::Error("AudioManager: no sound player is registered, '" + clipName + "' is not played");
    return player;
}

void ResetLocal(Transform* t) {
    t->SetLocalPosition(Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(Vector3::one());
}

} // namespace

// The distance of -1 marks the sound as flat, so StartSound ignores the zero position.
void AudioManager::Play(const std::string& ClipName, float volume, float delay, float rate,
                        bool randomPitch) {
    if (AudioManager* player = Require(ClipName))
        player->PlayAudio(ClipName, volume, delay, rate, randomPitch, Vector3::zero(), -1.f);
}

void AudioManager::Play3D(const std::string& ClipName, Vector3 position, float volume, float delay,
                          float rate, bool randomPitch, float distance) {
    if (AudioManager* player = Require(ClipName))
        player->PlayAudio(ClipName, volume, delay, rate, randomPitch, position, distance);
}

void AudioManager::Init() {
    if (auto* existing = Instance::Find<AudioManager>(); existing && existing != this) {
        // The first sound player stays for the whole run.
        engine::Destroy(gameObject());
        return;
    }
    transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());
    Instance::Set<AudioManager>(this);

    clips.clear();
    for (const ClipInfo& info : Clips) {
        // Keeps null clips out of the map, which StartSound relies on: it reads the clip's name
        // when the pool is empty.
        if (!info.Clip) {
            Log::Warning("AudioManager: '" + info.ClipName + "' has no clip and is left out");
            continue;
        }
        // emplace leaves an existing key untouched and reports false, which is how the first entry
        // wins.
        if (!clips.emplace(info.ClipName, info.Clip).second)
            Log::Warning("AudioManager: '" + info.ClipName + "' is listed twice; the first is kept");
    }

    GameObject* poolObject = GameObject::Create("AudioPools", transform());
    ResetLocal(poolObject->transform());
    Pool = poolObject->transform();
    for (int i = 1; i <= PoolCount; ++i) {
        GameObject* child = GameObject::Create("AudioPool" + std::to_string(i), poolObject->transform());
        ResetLocal(child->transform());
        auto* source = child->AddComponent<AudioSource>();
        source->SetRolloffMode(engine::AudioRolloffMode::Linear);
        // A pool source sounds only when StartSound plays it, and it must not loop, as nothing
        // here stops it afterwards.
        source->SetPlayOnAwake(false);
        source->SetLoop(false);
    }

    for (const auto& music : Musics)
        if (AudioSource* s = music.Get()) s->SetVolume(musicVol);
}

void AudioManager::PlayAudio(const std::string& ClipName, float volume, float delay, float rate,
                             bool randomPitch, Vector3 position, float soundDistance) {
    auto it = clips.find(ClipName);
    if (it == clips.end()) {
        if (reportedUnknown.insert(ClipName).second)
            Log::Warning("AudioManager: no clip named '" + ClipName + "'");
        return;
    }
    // The cooldown starts at the call even for a delayed play: with rate 0.5 and delay 1 it runs
    // out before the sound is heard, and a second call at 0.6 seconds is accepted.
    if (rate > 0.f) {
        const bool cooling = std::any_of(cooldowns.begin(), cooldowns.end(),
                                         [&](const ClipCooldown& c) { return c.ClipName == ClipName; });
        if (cooling) return;
        cooldowns.push_back({ClipName, rate, rate, 0.0});
    }
    if (delay <= 0.f) {
        StartSound(it->second, volume, randomPitch, position, soundDistance);
        return;
    }
    StartCoroutine(IPlay(it->second, volume, delay, randomPitch, position, soundDistance));
}

// The clip is held by value through the wait; a reference would depend on the map entry still
// being there when the routine resumes.
engine::Routine AudioManager::IPlay(std::shared_ptr<const engine::AudioClip> clip, float volume, float delay,
                                    bool randomPitch, Vector3 position, float soundDistance) {
    co_yield engine::WaitForSeconds{delay};
    StartSound(clip, volume, randomPitch, position, soundDistance);
}

void AudioManager::StartSound(const std::shared_ptr<const engine::AudioClip>& clip, float volume,
                              bool randomPitch, Vector3 position, float soundDistance) {
    Transform* pool = Pool.Get();
    // Child order is the queue: with children A, B, C this takes A and leaves B, C, A. Nothing
    // checks whether A is still playing, so other children added under the pool would disturb the
    // rotation.
    Transform* slot = pool && pool->childCount() > 0 ? pool->GetChild(0) : nullptr;
    AudioSource* source = slot ? slot->GetComponent<AudioSource>() : nullptr;
    if (!source) {
        Log::Error("AudioManager: the source pool is empty, '" + clip->name() + "' is not played");
        return;
    }
    slot->SetAsLastSibling();

    // Sources are reused, so both branches set the spatial blend; otherwise a flat sound could
    // inherit the placement of an earlier one.
    if (soundDistance < 0.f) {
        source->SetSpatialBlend(0.f);
    } else {
        slot->SetPosition(position);
        source->SetSpatialBlend(1.f);
        // Keeps the minimum distance from exceeding the maximum: a distance of 30 gives 1 and 30,
        // while 0.5 gives 0.5 for both.
        source->SetMinDistance(std::min(1.f, soundDistance));
        source->SetMaxDistance(soundDistance);
        source->SetRolloffMode(engine::AudioRolloffMode::Linear);
    }
    source->SetVolume(volume * soundVol);
    // Pitch is written on every play, back to 1 when not random, because the source may still
    // carry a random one.
    source->SetPitch(randomPitch ? engine::Random::Range(RandomPitchRange.first, RandomPitchRange.second)
                                 : 1.f);
    source->SetClip(clip);
    source->Play();
}

void AudioManager::Update() {
    const float dt = engine::Time::deltaTime();
    for (ClipCooldown& c : cooldowns) {
        // Elapsed time is summed in a double and CoolDown derived from it, so the displayed value
        // gathers no error of its own. With a duration of 0.5, a first frame of 0.2 leaves 0.3.
        c.Elapsed += dt;
        c.CoolDown = static_cast<float>(c.Duration - c.Elapsed);
    }
    // Removing the entry is what lets the clip play again; PlayAudio tests only for its presence,
    // not CoolDown.
    std::erase_if(cooldowns, [](const ClipCooldown& c) { return engine::TimerDue(c.Elapsed, c.Duration); });
}

// The setting is stored and applied before the event, so a listener that reads musicVolume() gets
// the new value. Handles whose source is gone are skipped.
void AudioManager::SetMusicVolume(float volume) {
    musicVol = volume;
    for (const auto& music : Musics)
        if (AudioSource* s = music.Get()) s->SetVolume(volume);
    OnMusicVolumeChanged.Invoke(volume);
}

void AudioManager::SetSoundVolume(float volume) {
    soundVol = volume;
    OnSoundVolumeChanged.Invoke(volume);
}

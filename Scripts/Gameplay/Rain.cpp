#include "Scripts/Gameplay/Rain.h"

#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Gameplay/OwnStream.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <cstdio>

using Rivadan::Gameplay::CrossSceneMessage;

namespace {

constexpr const char* RainMessage = "Rain";

std::string seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", s);
    return text;
}

} // namespace

void Rain::Awake() {
    rng_ = OwnStream(0x8A1);
}

void Rain::Start() {
    volumeSub_ = AudioManager::OnSoundVolumeChanged.Add(this, [this](float) { applyVolume(); });
    applyVolume();
}

void Rain::OnDestroy() {
    AudioManager::OnSoundVolumeChanged.Remove(volumeSub_);
}

void Rain::drawDrySpell() {
    RainDelay = rng_.Range(RandomRainDelay.x, RandomRainDelay.y);
}

void Rain::TurnOn() {
    drawDrySpell();
}

void Rain::TurnOff() {
    drawDrySpell();
}

void Rain::CheckTurnOn() {
    data = Instance::Find<Velkor::Data::OtherData>();
    auto* messages = Instance::Find<CrossSceneMessage>();
    const engine::Vector2* carried =
        messages ? messages->GetMessageAs<engine::Vector2>(RainMessage) : nullptr;
    if (carried) {
        RainDelay = carried->x;
        RainTime = carried->y;
        messages->TryRemove(RainMessage);
        if (Showering()) {
            startEffects();
            engine::Transcript::Write("rain-start " + seconds(RainTime) + " carried");
        }
    } else {
        drawDrySpell();
    }
}

void Rain::OnEnable() {
    // A shower still running when the rain is shown again shows at once (in this frame's update,
    // once the effect and the sound under this object are enabled too); nothing else restarts.
    resume_ = true;
    // What this rain sent when it was hidden is stale now that it runs here again (a rain that
    // has not taken up its map's carried state yet has sent nothing).
    if (data)
        if (auto* messages = Instance::Find<CrossSceneMessage>()) messages->TryRemove(RainMessage);
}

void Rain::OnDisable() {
    // Hidden objects stop their particles and sound by themselves; the fade starts over.
    fadeTween_.Kill();
    fade_ = 0;
    // Read through the registry: at the game's end the records may go before the scene does.
    auto* other = data ? Instance::Find<Velkor::Data::OtherData>() : nullptr;
    if (other && other->Rain)
        if (auto* messages = Instance::Find<CrossSceneMessage>())
            messages->Send(RainMessage, engine::Vector2{RainDelay, RainTime});
}

void Rain::Update() {
    if (resume_) {
        resume_ = false;
        if (Showering() && !(RainFX && RainFX->isPlaying())) startEffects();
    }
    const float dt = engine::Time::deltaTime();
    if (RainDelay > 0) {
        RainDelay -= dt;
        if (RainDelay <= 0) {
            RainTime = rng_.Range(RandomRainTime.x, RandomRainTime.y);
            startEffects();
            engine::Transcript::Write("rain-start " + seconds(RainTime));
        }
    } else if (RainTime > 0) {
        RainTime -= dt;
        if (RainTime <= 0) {
            stopEffects();
            drawDrySpell();
            engine::Transcript::Write("rain-stop " + seconds(RainDelay));
        }
    }
}

void Rain::LateUpdate() {
    follow();
}

void Rain::follow() {
    engine::Camera* view = engine::Camera::main();
    if (!view) return;
    const engine::Vector3 at = view->transform()->position();
    transform()->SetPosition({at.x, at.y + Height, at.z});
}

void Rain::startEffects() {
    follow();
    if (engine::ParticleSystem* fx = RainFX.Get()) fx->Play();
    if (engine::AudioSource* sound = RainSound.Get()) {
        fade_ = 0;
        applyVolume();
        sound->Play();
    }
    fadeTo(1, false);
}

void Rain::stopEffects() {
    if (engine::ParticleSystem* fx = RainFX.Get()) fx->Stop();
    fadeTo(0, true);
}

void Rain::fadeTo(float to, bool stopAfter) {
    fadeTween_.Kill();
    engine::Handle<engine::AudioSource> sound = RainSound;
    fadeTween_ = engine::TweenManager::Current()
                     .FromTo(
                         [this](float v) {
                             fade_ = std::clamp(v, 0.f, 1.f);
                             applyVolume();
                         },
                         fade_, to, 1.f)
                     .SetTarget(transform())
                     .OnComplete([sound, stopAfter] {
                         // The sound may be gone by now.
                         if (stopAfter && sound) sound->Stop();
                     });
}

void Rain::applyVolume() {
    engine::AudioSource* sound = RainSound.Get();
    if (!sound) return;
    auto* player = Instance::Find<AudioManager>();
    sound->SetVolume(fade_ * (player ? player->soundVolume() : 1.f));
}

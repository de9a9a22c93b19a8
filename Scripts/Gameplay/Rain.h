#pragma once
// The weather of a map: an endless cycle of dry spells and showers of random lengths. A shower
// plays the falling rain and fades the rain sound in; its end fades the sound out. The state
// is the two counters: a dry spell while RainDelay > 0, a shower while RainDelay <= 0 and
// RainTime > 0.
//
// The rain object starts hidden; the settings show it and call CheckTurnOn (start of a map with
// rain on), TurnOn (switched on) or TurnOff (after hiding it). Hiding it stops the effects;
// when it is shown again in a shower the shower shows again at once. When it is hidden or its
// map unloads with rain on, the state travels to the next map in the message "Rain"
// (x = RainDelay, y = RainTime). The rain object follows the main camera, so the rain falls
// where the player (or the bed's view of the sleeping figure) is.
//
// The sound's volume is the fade (0 to 1) times the sound volume setting. Transcript:
// "rain-start SECONDS" and "rain-stop NEXT_DRY_SECONDS".
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Velkor::Data {
class OtherData;
}

class Rain : public engine::Component {
    ENGINE_TYPE(Rain)

public:
    engine::Vector2 RandomRainDelay{120, 300};
    engine::Vector2 RandomRainTime{60, 300};
    float RainTime = 100;
    float RainDelay = 100;
    engine::Handle<engine::ParticleSystem> RainFX;
    engine::Handle<engine::AudioSource> RainSound;
    // How far above the view the rain starts falling.
    float Height = 12;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void CheckTurnOn();
    void TurnOn();
    void TurnOff();

    bool Showering() const { return RainDelay <= 0 && RainTime > 0; }
    // The rain sound's fade, 0 to 1.
    float Fade() const { return fade_; }

private:
    void startEffects();
    void stopEffects();
    void fadeTo(float to, bool stopAfter);
    void applyVolume();
    void follow();
    void drawDrySpell();

    Velkor::Data::OtherData* data = nullptr; // owned by the record set for the whole run
    float fade_ = 0;
    bool resume_ = false;
    engine::Rng rng_; // the lengths of the spells
    engine::Tween fadeTween_;
    engine::Subscription volumeSub_;
};

#pragma once
// Coin bursts: money or diamond icons that spring out around a screen point and fly to their
// counter, shrinking as they arrive; reversed bursts (counter to point), bursts that stay
// around the point, and single icons that drift away while fading. Positions are Transform
// positions of the UI layer (screen pixels under a root canvas that is a scene root).
// Diamonds are "Gold" here.
//
// One per scene; it registers as Instance::Set<ParticleBurst> in Awake, so the game's
// subclass is found under this name.
//
// Timing, on the frame contract:
//   A burst is a routine on this component. Its first image leaves inside the Show call, the
//   next ones one per 0.02 s wait. Each image flies from its start to its end in one second
//   of per-frame updates (frame phase 4 of the frame after it left, unless the caller runs
//   earlier in the same frame's updates), then is hidden. A fade lasts one second too.
//   Both lists are walked once a frame in order; every entry advances once, ended ones are
//   removed in place.
//
// Pools: the images are the children of ParticleParent and FadeParticleParent, shown and
// hidden, never made or destroyed. A burst takes the child at position i of the current order
// and moves it to the end, so it takes every other image; a pool of fewer than twice the count
// reuses images of the same burst. A count above the pool's size is clamped to it (logged).
//
// Randomness: each burst seeds this component's own generator with the millisecond part of
// engine::Clock (0 to 999); the game's shared engine::Random is never touched.
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>
#include <vector>

namespace Velkor::UI {

class ParticleBurst : public engine::Component {
    ENGINE_TYPE(ParticleBurst)

public:
    enum class ParticleType { Money = 0, Gold = 1 };
    enum class FadeDirection { Static = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    struct ParticleShow {
        engine::Handle<engine::Transform> Beam;
        engine::Vector3 OriginalPosition;
        engine::Vector3 TargetPosition;
        float Time = 0.f;
    };

    struct ParticleFadeShow {
        engine::Handle<engine::Transform> Beam;
        engine::Handle<engine::ui::Image> Img;
        engine::Vector3 OriginalPosition;
        engine::Vector3 TargetPosition;
        engine::Vector3 StartScale = engine::Vector3::one();
        engine::Vector3 EndScale{1.5f, 1.5f, 1.5f};
        float Time = 0.f;
    };

    // Plays a burst's sound; empty, the sound player plays it. Tests listen here.
    static inline std::function<void(const std::string& clip, float volume, float delay)> PlaySound;

    static constexpr float LaunchInterval = 0.02f;
    static constexpr float FlightSeconds = 1.f;
    static constexpr float FadeSeconds = 1.f;
    static constexpr float ReversedSoundDelay = 0.8f;

    engine::Handle<engine::Transform> ParticleParent;
    engine::Handle<engine::Transform> FadeParticleParent;
    std::string MoneyIcon;
    std::string GoldIcon;
    engine::Handle<engine::ui::RectTransform> MoneyBar;
    engine::Handle<engine::ui::RectTransform> GoldBar;

    // With "MoneyCollect_Multiple" or "GoldCollect_Multiple".
    void ShowMoneyBurst(engine::Vector3 Position, float BurstRadius, int Count);
    void ShowStaticMoneyBurst(engine::Vector3 Position, float BurstRadius, int Count);
    // From the money counter to Position; the sound at volume 1 after 0.8 s.
    void ShowMoneyBurstReversed(engine::Vector3 Position, float BurstRadius, int Count);
    void ShowGoldBurst(engine::Vector3 Position, float BurstRadius, int Count);
    void ShowStaticGoldBurst(engine::Vector3 Position, float BurstRadius, int Count);

    // Silent. The type forms use MoneyIcon or GoldIcon; the counter is read now. With `stay`
    // the icons spread from half their offset to the whole offset around Position, whatever
    // the target.
    void Show(engine::Vector3 Position, ParticleType type, int Count, float BurstRadius, bool stay);
    void Show(engine::Vector3 Position, engine::Vector3 TargetPosition, ParticleType type, int Count,
              float BurstRadius, bool stay);
    void Show(engine::Vector3 Position, engine::Vector3 TargetPosition, const std::string& icon, int Count,
              float BurstRadius, bool stay);

    // One icon drifts FadeDistance from Position in Direction, scaling from ScaleFrom to ScaleTo
    // and fading out.
    void ShowFade(engine::Vector3 Position, FadeDirection Direction, const std::string& Icon,
                  float FadeDistance, float ScaleFrom, float ScaleTo);

    // The position of the registered burst's ParticleParent, which callers take as the screen
    // centre; zero (logged) when there is none.
    static engine::Vector3 CenterPosition();

    static engine::Vector3 DirectionOf(FadeDirection direction);

    const std::vector<ParticleShow>& shows() const { return Shows; }
    const std::vector<ParticleFadeShow>& fadeShows() const { return FadeShows; }

    void Awake() override;
    void Update() override;

private:
    engine::Routine IBurst(engine::Vector3 from, engine::Vector3 to, std::string icon, int count,
                           float radius, bool stay);
    bool counterPosition(ParticleType type, engine::Vector3& out) const;
    const std::string& iconOf(ParticleType type) const;
    static void playSound(const std::string& clip, float volume, float delay);
    void stepShows(float dt);
    void stepFadeShows(float dt);

    std::vector<ParticleShow> Shows;
    std::vector<ParticleFadeShow> FadeShows;
    engine::Rng rng_;
};

} // namespace Velkor::UI

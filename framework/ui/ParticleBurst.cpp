/*
 * Flies pooled UI images between a world position and the money or gold bar, and shows single
 * images that drift and fade. The public calls end in IBurst, which launches images over time and
 * adds an entry to Shows for each, or in ShowFade, which adds one to FadeShows at once. Update
 * then moves the entries of both lists, hides the images that have finished and drops their
 * entries. The images belong to the two parent transforms and are reused, so nothing here creates
 * or destroys them.
 */
#include "framework/ui/ParticleBurst.h"

#include "framework/audio/AudioManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "framework/core/TimerTolerance.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <cmath>

namespace Velkor::UI {

using engine::Vector3;

namespace {

const char* const MoneySound = "MoneyCollect_Multiple";
const char* const GoldSound = "GoldCollect_Multiple";

// Within the timer tolerance, so one second of 0.02 s frames ends in frame 50, not 51.
bool reached(float time, float end) {
    return engine::TimerDue(time, end);
}

} // namespace

void ParticleBurst::Awake() {
    Instance::Set<ParticleBurst>(this);
}

// A PlaySound function, when set, replaces the AudioManager and does not run beside it.
void ParticleBurst::playSound(const std::string& clip, float volume, float delay) {
    if (PlaySound)
        PlaySound(clip, volume, delay);
    else
        AudioManager::Play(clip, volume, delay);
}

void ParticleBurst::ShowMoneyBurst(Vector3 Position, float BurstRadius, int Count) {
    playSound(MoneySound, 1.f, 0.f);
    Show(Position, ParticleType::Money, Count, BurstRadius, false);
}

// Start and target are the same point and the two-position form is used, so this burst needs no
// MoneyBar.
void ParticleBurst::ShowStaticMoneyBurst(Vector3 Position, float BurstRadius, int Count) {
    playSound(MoneySound, 1.f, 0.f);
    Show(Position, Position, ParticleType::Money, Count, BurstRadius, true);
}

// Here the bar is the start and Position the target, so the images scatter around the bar and
// gather at Position. The sound is held back by ReversedSoundDelay.
void ParticleBurst::ShowMoneyBurstReversed(Vector3 Position, float BurstRadius, int Count) {
    playSound(MoneySound, 1.f, ReversedSoundDelay);
    Vector3 counter;
    if (!counterPosition(ParticleType::Money, counter)) return;
    Show(counter, Position, ParticleType::Money, Count, BurstRadius, false);
}

void ParticleBurst::ShowGoldBurst(Vector3 Position, float BurstRadius, int Count) {
    playSound(GoldSound, 1.f, 0.f);
    Show(Position, ParticleType::Gold, Count, BurstRadius, false);
}

void ParticleBurst::ShowStaticGoldBurst(Vector3 Position, float BurstRadius, int Count) {
    playSound(GoldSound, 1.f, 0.f);
    Show(Position, Position, ParticleType::Gold, Count, BurstRadius, true);
}

// The bar's position is read once, when the burst is requested; images already under way do not
// follow a bar that moves. This form needs the bar even when stay is true, although the images
// then end near Position.
void ParticleBurst::Show(Vector3 Position, ParticleType type, int Count, float BurstRadius, bool stay) {
    Vector3 counter;
    if (!counterPosition(type, counter)) return;
    Show(Position, counter, iconOf(type), Count, BurstRadius, stay);
}

void ParticleBurst::Show(Vector3 Position, Vector3 TargetPosition, ParticleType type, int Count,
                         float BurstRadius, bool stay) {
    Show(Position, TargetPosition, iconOf(type), Count, BurstRadius, stay);
}

void ParticleBurst::Show(Vector3 Position, Vector3 TargetPosition, const std::string& icon, int Count,
                         float BurstRadius, bool stay) {
    // A count of zero or less starts no coroutine and logs nothing.
    if (Count <= 0) return;
    StartCoroutine(IBurst(Position, TargetPosition, icon, Count, BurstRadius, stay));
}

// The icon is taken by value because the coroutine goes on after Show has returned, when a
// reference to the caller's string could be dead.
engine::Routine ParticleBurst::IBurst(Vector3 from, Vector3 to, std::string icon, int count, float radius,
                                      bool stay) {
    const int64_t millis = engine::Clock::NowUnixMillis();
    // The double remainder keeps the seed within 0 to 999 even for a negative clock value: -250
    // gives -250, then 750, then 750.
    rng_.Seed(static_cast<uint64_t>(((millis % 1000) + 1000) % 1000));

    engine::Transform* pool = ParticleParent.Get();
    if (!pool) {
        engine::Log::Warning("ParticleBurst: no ParticleParent, the burst is dropped");
        co_return;
    }
    if (count > pool->childCount()) {
        engine::Log::Warning("ParticleBurst: a burst of " + std::to_string(count) + " from a pool of " +
                             std::to_string(pool->childCount()) + " images is clamped to the pool");
        count = pool->childCount();
    }

    for (int i = 0; i < count; ++i) {
        pool = ParticleParent.Get();
        // Re-checked each step: the pool may have lost children while we waited.
        if (!pool || i >= pool->childCount()) co_return;
        engine::Transform* beam = pool->GetChild(i);
        if (auto* image = beam->GetComponent<engine::ui::Image>()) image->sprite = icon;
        beam->SetPosition(from);
        beam->gameObject()->SetActive(true);

        const engine::Vector2 disc = rng_.InsideUnitCircle() * radius;
        const Vector3 offset{disc.x, disc.y, 0.f};
        ParticleShow show;
        show.Beam = beam;
        // With stay, an image drifts outwards along one line: an offset of (40, 0) starts it 20
        // from the centre and ends it 40 from it, and the target passed in is not used. Without
        // stay, it starts at the full 40 and flies to the target.
        show.OriginalPosition = stay ? from + offset * 0.5f : from + offset;
        show.TargetPosition = stay ? from + offset : to;
        Shows.push_back(show);

        beam->SetAsLastSibling();
        // The wait spaces out the launches, so a burst of 10 has nine waits before its last image.
        // Earlier images are already moving by then, since Update handles their entries in the
        // meantime.
        co_yield engine::WaitForSeconds{LaunchInterval};
    }
}

void ParticleBurst::ShowFade(Vector3 Position, FadeDirection Direction, const std::string& Icon,
                             float FadeDistance, float ScaleFrom, float ScaleTo) {
    engine::Transform* pool = FadeParticleParent.Get();
    if (!pool || pool->childCount() == 0) {
        engine::Log::Warning("ParticleBurst: no fade image to show");
        return;
    }
    // Taking the first child here and moving it to the end below makes fades go round the pool:
    // with three images, the fourth fade uses the first one again.
    engine::Transform* beam = pool->GetChild(0);
    // The Image may be missing; the object then still moves and scales, but has no sprite set and
    // does not fade.
    auto* image = beam->GetComponent<engine::ui::Image>();

    ParticleFadeShow show;
    show.Beam = beam;
    show.Img = image;
    show.OriginalPosition = Position;
    show.TargetPosition = Position + DirectionOf(Direction) * FadeDistance;
    show.StartScale = Vector3::one() * ScaleFrom;
    show.EndScale = Vector3::one() * ScaleTo;

    if (image) {
        image->sprite = Icon;
        // Restores full opacity, because the previous fade on this image left its alpha at 0.
        image->color = engine::Color::white();
    }
    beam->SetPosition(Position);
    beam->SetLocalScale(show.StartScale);
    beam->gameObject()->SetActive(true);
    FadeShows.push_back(show);
    beam->SetAsLastSibling();
}

// Static gives a zero direction, so start and target are equal and the image scales and fades in
// place whatever the FadeDistance.
Vector3 ParticleBurst::DirectionOf(FadeDirection direction) {
    switch (direction) {
    case FadeDirection::Up:
        return Vector3::up();
    case FadeDirection::Down:
        return Vector3::down();
    case FadeDirection::Left:
        return Vector3::left();
    case FadeDirection::Right:
        return Vector3::right();
    case FadeDirection::Static:
        break;
    }
    return Vector3::zero();
}

// The zero vector returned on failure looks the same as a real position at the origin; only the
// log tells them apart.
Vector3 ParticleBurst::CenterPosition() {
    auto* burst = Instance::Find<ParticleBurst>();
    if (!burst || !burst->ParticleParent) {
        engine::Log::Warning("ParticleBurst.CenterPosition: no burst with a ParticleParent is registered");
        return Vector3::zero();
    }
    return burst->ParticleParent->position();
}

// On false, out is left untouched, so callers must return without using it.
bool ParticleBurst::counterPosition(ParticleType type, Vector3& out) const {
    const auto& bar = type == ParticleType::Money ? MoneyBar : GoldBar;
    if (!bar) {
        engine::Log::Warning(std::string("ParticleBurst: no ") +
                             (type == ParticleType::Money ? "MoneyBar" : "GoldBar") +
                             ", the burst is dropped");
        return false;
    }
    out = bar->transform()->position();
    return true;
}

const std::string& ParticleBurst::iconOf(ParticleType type) const {
    return type == ParticleType::Money ? MoneyIcon : GoldIcon;
}

void ParticleBurst::Update() {
    const float dt = engine::Time::deltaTime();
    stepShows(dt);
    stepFadeShows(dt);
}

// The index moves on only when the entry stays, because erasing shifts the next entry into the
// same slot. After an erase, show no longer refers to this entry, so both erasing branches
// continue at once.
void ParticleBurst::stepShows(float dt) {
    for (std::size_t i = 0; i < Shows.size();) {
        ParticleShow& show = Shows[i];
        show.Time += dt;
        engine::Transform* beam = show.Beam.Get();
        // The handle comes back null once the image object is gone; its entry is then dropped
        // without being drawn.
        if (!beam) {
            Shows.erase(Shows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool done = reached(show.Time, FlightSeconds);
        // The last frame lands exactly on the end, even when the float sum falls just short.
        const float x = done ? 1.f : show.Time / FlightSeconds;
        const float eased = engine::Mathf::Clamp01(engine::Easing::Evaluate(engine::Ease::InOutExpo, x));
        beam->SetPosition(show.OriginalPosition + (show.TargetPosition - show.OriginalPosition) * eased);
        // The size follows the raw time, not the eased one, and shrinks late: at x = 0.5 the scale
        // is about 0.97, at 0.8 about 0.67 and at 1 it is 0. The image has thus vanished by the
        // time it is hidden.
        const float scale = 1.f - engine::Mathf::Clamp01(std::pow(x, 5.f));
        beam->SetLocalScale({scale, scale, scale});
        if (done) {
            beam->gameObject()->SetActive(false);
            Shows.erase(Shows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

void ParticleBurst::stepFadeShows(float dt) {
    for (std::size_t i = 0; i < FadeShows.size();) {
        ParticleFadeShow& show = FadeShows[i];
        show.Time += dt;
        engine::Transform* beam = show.Beam.Get();
        if (!beam) {
            FadeShows.erase(FadeShows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool done = reached(show.Time, FadeSeconds);
        const float x = done ? 1.f : show.Time / FadeSeconds;
        // This curve starts fast and slows down: at x = 0.5 it gives 1 - 0.125 = 0.875, so the
        // image has covered 87.5% of its way and of its scale change, and its alpha is down to
        // 0.125.
        const float c = engine::Mathf::Clamp01(1.f - std::pow(1.f - x, 3.f));
        beam->SetPosition(show.OriginalPosition + (show.TargetPosition - show.OriginalPosition) * c);
        beam->SetLocalScale(show.StartScale + (show.EndScale - show.StartScale) * c);
        if (auto* image = show.Img.Get()) image->color = engine::Color{1.f, 1.f, 1.f, 1.f - c};
        if (done) {
            // Hidden before the entry goes, since no later step would touch this image; it stays
            // in the pool for another fade.
            beam->gameObject()->SetActive(false);
            FadeShows.erase(FadeShows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

} // namespace Velkor::UI

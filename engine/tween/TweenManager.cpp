/*
 * Makes tweens, owns their records and steps them once per update. Each factory wraps a getter and
 * setter in a typed track, hides the type behind the record's capture and apply functions, and
 * adds the record to one list; callers get only a weak handle. Update walks that list while
 * callbacks may add or kill tweens, so dead records are removed by a sweep that waits until the
 * pass is over. Being live, meaning not killed and with any target still there, decides what is
 * stepped, counted and kept.
 */
#include "engine/tween/TweenManager.h"

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenTargets.h"

#include <algorithm>

namespace engine {

namespace {
// Shared by a record's capture and apply functions, so the start value that capture writes is the
// one apply blends from. It lives as long as either function does.
template <class T> struct Track {
    std::function<T()> get;
    std::function<void(T)> set;
    T from{};
    T to{};
};

// Written so that t = 0 gives a and t = 1 gives b exactly.
template <class T> T blend(const T& a, const T& b, float t) {
    // The fraction is not clamped, which lets overshooting eases pass the end: from 2 to 10 at 1.1
    // gives 10.8.
    return a * (1.f - t) + b * t;
}

// The ends are returned as they are, so rounding in the slerp cannot shift them. Between them the
// unclamped form keeps the overshoot of back and elastic eases.
Quaternion blendRotation(const Quaternion& a, const Quaternion& b, float t) {
    if (t == 0.f) return a;
    if (t == 1.f) return b;
    return Quaternion::SlerpUnclamped(a, b, t);
}

// A null `from` means the start value is read through the getter when the delay is over. Otherwise
// it is copied here, so the pointer need only be valid during this call, and marking the record
// captured stops the getter from ever replacing it.
template <class T, class Blend>
std::shared_ptr<detail::TweenState> makeState(std::function<T()> get, std::function<void(T)> set,
                                              const T* from, T to, Blend blendFn) {
    auto track = std::make_shared<Track<T>>();
    track->get = std::move(get);
    track->set = std::move(set);
    track->to = to;
    auto s = std::make_shared<detail::TweenState>();
    if (from) {
        track->from = *from;
        s->captured = true;
    }
    s->capture = [track] {
        if (track->get) track->from = track->get();
    };
    s->apply = [track, blendFn](float e) {
        if (track->set) track->set(blendFn(track->from, track->to, e));
    };
    return s;
}

template <class T>
std::shared_ptr<detail::TweenState> makeState(std::function<T()> get, std::function<void(T)> set,
                                              const T* from, T to) {
    return makeState<T>(std::move(get), std::move(set), from, to, blend<T>);
}
} // namespace

Tween TweenManager::add(std::shared_ptr<detail::TweenState> s, float duration, const Object* target) {
    // A negative duration becomes 0, which completes a single-loop tween on its first step after
    // the delay.
    s->duration = std::max(0.f, duration);
    if (target) {
        s->target = target->Id();
        s->hasTarget = true;
    }
    // A tween added while a frame runs is held for that frame, even if the manager's update comes
    // later in it. One added between frames moves at the next update.
    s->holdFrame = world_.framePhase() != FramePhase::Idle ? world_.time().frameCount : -1;
    tweens_.push_back(s);
    return Tween(s);
}

void TweenManager::Update(float dt) {
    const double scaled = static_cast<double>(dt) * timeScale_;
    // Taken from the world's clock rather than from dt, so neither the manager's time scale nor
    // the scaling already in dt reaches unscaled tweens.
    const double real = world_.time().unscaledDeltaTime;
    const int64_t frame = world_.time().frameCount;
    // While this is set, sweep returns early, so a Kill from a callback cannot shift the indices
    // of the loop below.
    updating_ = true;
    // Tweens made by callbacks in this pass wait for the next frame.
    for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
        // Holds its own reference, because a callback that adds a tween may make the list move its
        // storage.
        std::shared_ptr<detail::TweenState> s = tweens_[i];
        if (!s->live()) {
            // Records the loss of the target as a kill, so the tween is ended for good.
            s->killed = true;
            continue;
        }
        if (s->holdFrame == frame) continue;
        detail::AdvanceTween(*s, s->unscaled ? real : scaled);
    }
    updating_ = false;
    sweep();
}

void TweenManager::sweep() {
    if (updating_) return;
    std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenState>& s) { return !s->live(); });
}

// This family has no start value yet: each reads it when the delay ends, so changes made to the
// value during the delay are picked up.
Tween TweenManager::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return add(makeState<float>(std::move(get), std::move(set), nullptr, to), duration, nullptr);
}
Tween TweenManager::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
                       float duration) {
    return add(makeState<Vector2>(std::move(get), std::move(set), nullptr, to), duration, nullptr);
}
Tween TweenManager::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                       float duration) {
    return add(makeState<Vector3>(std::move(get), std::move(set), nullptr, to), duration, nullptr);
}
Tween TweenManager::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    return add(makeState<Color>(std::move(get), std::move(set), nullptr, to), duration, nullptr);
}

// With the start value known from the beginning, a Restart can show it before the first step.
// Nothing is written when the tween is merely created.
Tween TweenManager::FromTo(std::function<void(float)> set, float from, float to, float duration) {
    return add(makeState<float>(nullptr, std::move(set), &from, to), duration, nullptr);
}
Tween TweenManager::FromTo(std::function<void(Vector3)> set, Vector3 from, Vector3 to, float duration) {
    return add(makeState<Vector3>(nullptr, std::move(set), &from, to), duration, nullptr);
}
Tween TweenManager::FromTo(std::function<void(Color)> set, Color from, Color to, float duration) {
    return add(makeState<Color>(nullptr, std::move(set), &from, to), duration, nullptr);
}

// The transform is also the target, so destroying it ends the tween. The handle inside the
// functions covers a transform lost between the live check and the call, for instance in a
// callback.
Tween TweenManager::Move(Transform* t, Vector3 to, float duration) {
    if (!t) return {};
    Handle<Transform> h(t);
    return add(makeState<Vector3>([h] { return h ? h->position() : Vector3{}; },
                                  [h](Vector3 v) {
                                      if (auto* x = h.Get()) x->SetPosition(v);
                                  },
                                  nullptr, to),
               duration, t);
}

Tween TweenManager::LocalMove(Transform* t, Vector3 to, float duration) {
    if (!t) return {};
    Handle<Transform> h(t);
    return add(makeState<Vector3>([h] { return h ? h->localPosition() : Vector3{}; },
                                  [h](Vector3 v) {
                                      if (auto* x = h.Get()) x->SetLocalPosition(v);
                                  },
                                  nullptr, to),
               duration, t);
}

Tween TweenManager::Rotate(Transform* t, Quaternion to, float duration) {
    if (!t) return {};
    Handle<Transform> h(t);
    return add(makeState<Quaternion>([h] { return h ? h->rotation() : Quaternion{}; },
                                     [h](Quaternion q) {
                                         if (auto* x = h.Get()) x->SetRotation(q);
                                     },
                                     nullptr, to, blendRotation),
               duration, t);
}

// Blends each angle as a plain number and does not look for the shortest turn: from 350 to 10
// degrees passes through 180, going back 340 degrees. Rotate slerps instead.
Tween TweenManager::LocalRotate(Transform* t, Vector3 eulerTo, float duration) {
    if (!t) return {};
    Handle<Transform> h(t);
    return add(makeState<Vector3>([h] { return h ? h->localEulerAngles() : Vector3{}; },
                                  [h](Vector3 e) {
                                      if (auto* x = h.Get()) x->SetLocalEulerAngles(e);
                                  },
                                  nullptr, eulerTo),
               duration, t);
}

Tween TweenManager::Scale(Transform* t, Vector3 to, float duration) {
    if (!t) return {};
    Handle<Transform> h(t);
    return add(makeState<Vector3>([h] { return h ? h->localScale() : Vector3::one(); },
                                  [h](Vector3 v) {
                                      if (auto* x = h.Get()) x->SetLocalScale(v);
                                  },
                                  nullptr, to),
               duration, t);
}

Tween TweenManager::Alpha(std::function<Color()> get, std::function<void(Color)> set, float to,
                          float duration) {
    // Read at each step and not just at the start, so changes others make to red, green and blue
    // during the fade survive. Without a getter, the colour written is white with the tweened
    // alpha.
    auto read = [get] { return get ? get() : Color::white(); };
    return To([read] { return read().a; },
              [read, set](float a) {
                  Color c = read();
                  c.a = a;
                  if (set) set(c);
              },
              to, duration);
}

Tween TweenManager::Fade(Component* target, float to, float duration) {
    Handle<Component> h(target);
    // An AlphaTarget wins over a ColorTarget when a component is both. A null or unfitting target
    // matches neither cast and gets an inert handle, with nothing added to the list.
    if (dynamic_cast<AlphaTarget*>(target)) {
        auto alpha = [h] { return dynamic_cast<AlphaTarget*>(h.Get()); };
        return To([alpha] { return alpha() ? alpha()->tweenAlpha() : 0.f; },
                  [alpha](float a) {
                      if (auto* x = alpha()) x->SetTweenAlpha(a);
                  },
                  to, duration)
            .SetTarget(target);
    }
    if (dynamic_cast<ColorTarget*>(target)) {
        auto color = [h] { return dynamic_cast<ColorTarget*>(h.Get()); };
        return Alpha([color] { return color() ? color()->tweenColor() : Color::white(); },
                     [color](Color c) {
                         if (auto* x = color()) x->SetTweenColor(c);
                     },
                     to, duration)
            .SetTarget(target);
    }
    return {};
}

Tween TweenManager::Tint(Component* target, Color to, float duration) {
    // The cast also turns down a null target, before any handle is made from it.
    if (!dynamic_cast<ColorTarget*>(target)) return {};
    Handle<Component> h(target);
    auto color = [h] { return dynamic_cast<ColorTarget*>(h.Get()); };
    return To([color] { return color() ? color()->tweenColor() : Color::white(); },
              [color](Color c) {
                  if (auto* x = color()) x->SetTweenColor(c);
              },
              to, duration)
        .SetTarget(target);
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    const ObjectId id = target->Id();
    int n = 0;
    // Copy: a completion callback may make or kill tweens.
    auto list = tweens_;
    for (auto& s : list) {
        // Checked again for each entry, since completing an earlier tween may have killed this
        // one; such a tween is not counted.
        if (!s->live() || !s->hasTarget || !(s->target == id)) continue;
        if (complete) detail::CompleteTween(*s);
        // Completing leaves a tween with auto-kill off alive, so the kill is set in either case.
        s->killed = true;
        ++n;
    }
    sweep();
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    // Walking a copy means tweens made by completion callbacks are not in it, so they outlive this
    // call.
    auto list = tweens_;
    for (auto& s : list) {
        if (!s->live()) continue;
        if (complete) detail::CompleteTween(*s);
        s->killed = true;
        ++n;
    }
    sweep();
    return n;
}

// Finished tweens kept with auto-kill off still count. Those killed during an update do not, even
// while they wait in the list for the sweep.
int TweenManager::CountOf(const Object* target) const {
    if (!target) return 0;
    const ObjectId id = target->Id();
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& s) {
        return s->live() && s->hasTarget && s->target == id;
    }));
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return s->live(); }));
}

} // namespace engine

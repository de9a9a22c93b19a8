/*
 * Turns the component's authored settings into a tween and ties that tween to the component's
 * enable, disable and destroy events. A restart throws the old tween away and builds a new one
 * from the current fields, while play and pause act on the tween already there. The setters hold
 * handles rather than pointers and look their object up at each step, so they write nothing once
 * it is gone.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

Component* TweenAnimation::findGraphic() const {
    // A component set by hand is used without checking that it fits; if it does not, the casts in
    // the setters fail and nothing is written.
    if (Component* g = graphic.Get()) return g;
    for (auto& c : gameObject()->components()) {
        const bool fits = type == TweenAnimationType::Fade
                              ? (dynamic_cast<AlphaTarget*>(c.get()) || dynamic_cast<ColorTarget*>(c.get()))
                              : dynamic_cast<ColorTarget*>(c.get()) != nullptr;
        if (fits) return c.get();
    }
    return nullptr;
}

Tween TweenAnimation::build() {
    TweenManager& tm = TweenManager::Current();
    Handle<Transform> h(transform());
    Tween t;
    switch (type) {
    case TweenAnimationType::Move:
        t = tm.FromTo(
            [h](Vector3 v) {
                if (auto* x = h.Get()) x->SetPosition(v);
            },
            from, to, duration);
        break;
    case TweenAnimationType::LocalMove:
        t = tm.FromTo(
            [h](Vector3 v) {
                if (auto* x = h.Get()) x->SetLocalPosition(v);
            },
            from, to, duration);
        break;
    case TweenAnimationType::Rotate:
        t = tm.FromTo(
            [h](Vector3 v) {
                if (auto* x = h.Get()) x->SetLocalEulerAngles(v);
            },
            from, to, duration);
        break;
    case TweenAnimationType::Scale:
        t = tm.FromTo(
            [h](Vector3 v) {
                if (auto* x = h.Get()) x->SetLocalScale(v);
            },
            from, to, duration);
        break;
    case TweenAnimationType::Fade:
    case TweenAnimationType::Color: {
        Component* g = findGraphic();
        // With nothing to drive, the empty handle makes the later Restart, Play and Pause calls do
        // nothing.
        if (!g) return {};
        Handle<Component> gh(g);
        if (type == TweenAnimationType::Fade && dynamic_cast<AlphaTarget*>(g)) {
            t = tm.FromTo(
                [gh](float a) {
                    if (auto* x = dynamic_cast<AlphaTarget*>(gh.Get())) x->SetTweenAlpha(a);
                },
                fromAlpha, toAlpha, duration);
        } else if (type == TweenAnimationType::Fade) {
            t = tm.FromTo(
                [gh](float a) {
                    if (auto* x = dynamic_cast<ColorTarget*>(gh.Get())) {
                        // The colour is read again at each step so that only alpha changes and a
                        // tint running alongside keeps its red, green and blue.
                        engine::Color c = x->tweenColor();
                        c.a = a;
                        x->SetTweenColor(c);
                    }
                },
                fromAlpha, toAlpha, duration);
        } else {
            t = tm.FromTo(
                [gh](engine::Color c) {
                    if (auto* x = dynamic_cast<ColorTarget*>(gh.Get())) x->SetTweenColor(c);
                },
                fromColor, toColor, duration);
        }
        // The graphic may live on another object; the tween must die with either.
        t.SetTarget(g);
        break;
    }
    }
    if (type != TweenAnimationType::Fade && type != TweenAnimationType::Color) t.SetTarget(transform());
    // Auto-kill is off so the finished tween stays active. Play then leaves it finished instead of
    // building a new one; Restart is what plays it again.
    return t.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetUpdate(unscaled).SetAutoKill(false);
}

void TweenAnimation::Restart() {
    tween_.Kill();
    tween_ = build();
    // The tween has an explicit start value, so this puts the object there at once, before any
    // delay has passed.
    tween_.Restart();
}

void TweenAnimation::Play() {
    if (!tween_.IsActive())
        Restart();
    else
        tween_.Play();
}

void TweenAnimation::Pause() {
    tween_.Pause();
}

void TweenAnimation::Kill() {
    tween_.Kill();
    tween_ = {};
}

int TweenAnimation::RestartAll(Transform* root) {
    if (!root) return 0;
    // Active below the root by their own flags: a panel's OnEnable calls this before its
    // children are marked active in the hierarchy.
    auto activeBelow = [root](const GameObject* g) {
        // The walk stops before the root, so the root's own flag is not looked at. One inactive
        // object on the way up rules the animation out.
        for (; g && g != root->gameObject(); g = g->parentObject())
            if (!g->activeSelf()) return false;
        return true;
    };
    int count = 0;
    for (TweenAnimation* a : root->gameObject()->GetComponentsInChildren<TweenAnimation>(true))
        if (activeBelow(a->gameObject())) {
            a->Restart();
            ++count;
        }
    return count;
}

void TweenAnimation::OnEnable() {
    if (autoplay)
        Restart();
    else if (resumeOnEnable_)
        tween_.Play();
    resumeOnEnable_ = false;
}

void TweenAnimation::OnDisable() {
    // Remembers whether it was really running, so a tween that was paused or finished before the
    // disable is not set going by the next enable.
    resumeOnEnable_ = tween_.IsPlaying();
    tween_.Pause();
}

void TweenAnimation::OnDestroy() {
    // A fade or tint may have a graphic on another object as its target, and that target outlives
    // this component, so the tween has to be ended here.
    Kill();
}

} // namespace engine

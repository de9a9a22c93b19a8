/*
 * Steps tweens with a fixed frame time and checks the value, the callbacks and the handle state
 * after a known number of frames. The easing curves are tested first as plain functions; after
 * that, most tests use linear easing so that the expected value can be worked out from elapsed
 * time. A Tween handle may outlive its tween, and several tests go on querying it to see that it
 * has ended. The last tests cover the TweenAnimation component, whose settings are put in place
 * inside a scene build.
 */
#include "engine/testing/HeadlessDriver.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTargets.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;

namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // The loop covers the enum by number, so InOutBounce has to stay the last enumerator for every
    // curve to be reached.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(Easing::Name(e));
        // Compared exactly, because a tween must land on its end value without rounding error.
        // Times outside 0 to 1 are clamped to the ends.
        EXPECT_EQ(Easing::Evaluate(e, 0.f), 0.f);
        EXPECT_EQ(Easing::Evaluate(e, 1.f), 1.f);
        EXPECT_EQ(Easing::Evaluate(e, -0.5f), 0.f);
        EXPECT_EQ(Easing::Evaluate(e, 1.5f), 1.f);
    }
}

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // The values follow from the usual formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and
    // OutQuint at 0.5 is 1 - 0.5^5 = 0.96875. The back and elastic curves leave the 0 to 1 range
    // on the way, so -0.0877 and 1.0877 are intended. InBounce mirrors OutBounce: 1 - 0.765625 =
    // 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InOutExpo, 0.75f, 0.984375f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Easing::Name(c.ease) << " at " << c.t);
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.value, 2e-6f);
    }
}

class TweenTest : public testing::Test {
protected:
    // Looks the manager up in the fixture's own world on each call.
    TweenManager& tweens() { return d.world().GetSystem<TweenManager>(); }
    // At 0.1 s a frame, ten frames make one second; the frame counts below rest on this unless a
    // test sets another frame time.
    HeadlessDriver d{0.1f};
};

TEST_F(TweenTest, ReachesItsEndValueExactlyAtItsDurationAndCompletesOnce) {
    struct Case {
        float dt;
        float duration;
        int frames;
    };
    // 1/60 has no exact float form, so thirty steps need not add up to exactly 0.5. The tween must
    // still finish on frame 30, neither one early nor one late.
    for (Case c : {Case{0.1f, 1.f, 10}, Case{1.f / 60.f, 0.5f, 30}, Case{0.02f, 0.4f, 20}}) {
        SCOPED_TRACE(c.dt);
        d.SetFrameTime(c.dt);
        float x = 0.1f;
        int completions = 0;
        Tween t = tweens()
                      .To([&] { return x; }, [&](float v) { x = v; }, 0.7f, c.duration)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completions; });
        d.Frames(c.frames / 2);
        // Halfway from 0.1 to 0.7 is 0.4.
        EXPECT_NEAR(x, 0.4f, 1e-4f);
        // Stops one frame short of the end: for ten frames, 5 have run and 10 - 5 - 1 = 4 follow.
        d.Frames(c.frames - c.frames / 2 - 1);
        EXPECT_NE(x, 0.7f);
        EXPECT_TRUE(t.IsPlaying());
        EXPECT_EQ(completions, 0);
        d.Frame();
        // Exact on purpose: computing 0.1 + 0.6 in floats could miss 0.7 by a last bit.
        EXPECT_EQ(x, 0.7f);
        EXPECT_EQ(completions, 1);
        d.Frames(5);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.IsActive()); // auto-killed
    }
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadWhenItEnds) {
    float x = 0.f;
    int starts = 0;
    Tween t = tweens()
                  .To([&] { return x; }, [&](float v) { x = v; }, 10.f, 1.f)
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f)
                  .OnStart([&] { ++starts; });
    d.Frames(3);
    x = 5.f; // changed during the delay: the tween starts from here
    // The fifth frame uses up the 0.5 s delay with no time left over, so the tween has started but
    // still shows its start value.
    d.Frames(2);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(x, 5.f);
    d.Frames(5);
    // Half of the one second duration has passed: 5 + (10 - 5) * 0.5 = 7.5.
    EXPECT_NEAR(x, 7.5f, 1e-4f);
    d.Frames(5);
    EXPECT_EQ(x, 10.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        int loops;
        LoopType type;
        const char* values; // each frame, 0.25 s a frame over a 1 s loop
        int steps;
    };
    // On a loop boundary, Restart already shows the new loop's 0, while Yoyo shows the turning
    // point 1. The last number of each row is one frame past completion, where the value must
    // hold. Two yoyo loops end back at 0, and three end at 1.
    const Case cases[] = {
        {3, LoopType::Restart, "0.25 0.5 0.75 0 0.25 0.5 0.75 0 0.25 0.5 0.75 1 1", 3},
        {3, LoopType::Yoyo, "0.25 0.5 0.75 1 0.75 0.5 0.25 0 0.25 0.5 0.75 1 1", 3},
        {2, LoopType::Yoyo, "0.25 0.5 0.75 1 0.75 0.5 0.25 0 0", 2},
    };
    d.SetFrameTime(0.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        // Starts outside the tween's range, so a frame in which the setter was not called would
        // stand out as -1.
        float x = -1.f;
        int steps = 0, completions = 0;
        tweens()
            .FromTo([&](float v) { x = v; }, 0.f, 1.f, 1.f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completions; });
        std::ostringstream seen;
        std::istringstream expected(c.values);
        for (std::string word; expected >> word;) {
            d.Frame();
            // Multiples of 0.25 are exact in binary, so comparing them as text is reliable.
            seen << (seen.tellp() > 0 ? " " : "") << x;
        }
        EXPECT_EQ(seen.str(), c.values);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    float x = 0.f;
    bool completed = false;
    Tween t =
        tweens().FromTo([&](float v) { x = v; }, 0.f, 1.f, 0.3f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            completed = true;
        });
    d.Frames(200);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FALSE(completed);
    // 200 frames of 0.1 s are 20 s, or about 66 loops of 0.3 s; the bound leaves room for
    // rounding.
    EXPECT_GE(t.CompletedLoops(), 60);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        float x = 0.f;
        int completions = 0;
        Tween t =
            tweens().FromTo([&](float v) { x = v; }, 0.f, 8.f, 1.f).SetEase(Ease::Linear).OnComplete([&] {
                ++completions;
            });
        // Half of the duration, so x is 4 when the tween is killed.
        d.Frames(5);
        t.Kill(complete);
        EXPECT_FALSE(t.IsActive());
        // Killing with completion jumps to the end value and fires OnComplete once; without it, x
        // stays where it was and no callback runs.
        EXPECT_NEAR(x, complete ? 8.f : 4.f, 1e-4f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        d.Frames(10);
        EXPECT_NEAR(x, complete ? 8.f : 4.f, 1e-4f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        t.SetDelay(1.f).Restart(); // inert once killed
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    Tween moveA = tweens().Move(a, {4, 0, 0}, 1.f);
    Tween scaleA = tweens().Scale(a, 2.f, 1.f);
    bool bDone = false;
    Tween moveB = tweens().Move(b, {0, 4, 0}, 1.f).OnComplete([&] { bDone = true; });
    d.Frames(3);
    const Vector3 heldA = a->position();
    // Move and Scale register the transform as their target, which lets the manager find both
    // tweens through it.
    EXPECT_EQ(tweens().CountOf(a), 2);
    EXPECT_EQ(tweens().Kill(a), 2);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_TRUE(moveB.IsPlaying());
    d.Frames(3);
    EXPECT_EQ(a->position(), heldA);
    // Passing true finishes the tween first, so b jumps to its end position and its callback runs
    // even though just 0.6 s have passed.
    EXPECT_EQ(tweens().Kill(b, true), 1);
    EXPECT_TRUE(bDone);
    EXPECT_EQ(b->position(), Vector3(0, 4, 0));
    EXPECT_EQ(tweens().activeCount(), 0u);
}

struct Gauge : Component {
    ENGINE_TYPE(Gauge)
    float value = 0.f;
};

TEST_F(TweenTest, TweenOfADestroyedTargetDiesWithoutCallingIntoIt) {
    auto* gauge = GameObject::Create("gauge")->AddComponent<Gauge>();
    int calls = 0;
    bool completed = false;
    // The setter writes through a raw pointer: a call after the free would be caught.
    Tween t = tweens()
                  .To([gauge] { return gauge->value; },
                      [gauge, &calls](float v) {
                          // Counts before writing, so the total shows whether the setter ran after
                          // the object was gone.
                          ++calls;
                          gauge->value = v;
                      },
                      1.f, 1.f)
                  .SetTarget(gauge->gameObject())
                  .OnComplete([&] { completed = true; });
    // This tween's target is the transform, while the one above names the game object. Destroying
    // the object must end both.
    Tween move = tweens().Move(gauge->transform(), {1, 1, 1}, 1.f);
    d.Frames(3);
    EXPECT_EQ(calls, 3);
    Destroy(gauge->gameObject());
    d.Frame(); // still there during this frame's update; freed at its end
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(move.IsActive());
    d.Frames(10);
    EXPECT_EQ(calls, 4);
    // Losing the target is not completion, so OnComplete must stay silent.
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenTest, PausePlayAndRestart) {
    float x = 0.f;
    int completions = 0;
    Tween t = tweens()
                  .FromTo([&](float v) { x = v; }, 0.f, 1.f, 1.f)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnComplete([&] { ++completions; });
    d.Frames(4);
    t.Pause();
    // Paused time does not count: 0.4 s before and 0.6 s after the pause make up the full second.
    d.Frames(5);
    EXPECT_NEAR(x, 0.4f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    d.Frames(6);
    EXPECT_EQ(x, 1.f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive()); // kept: auto-kill is off
    t.Restart();
    EXPECT_EQ(x, 0.f); // back at the start at once
    // A restart begins from zero elapsed time, so nine frames are not enough for a second
    // completion and the tenth brings it.
    d.Frames(9);
    EXPECT_EQ(completions, 1);
    d.Frame();
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.f, real = 0.f;
    tweens().FromTo([&](float v) { scaled = v; }, 0.f, 1.f, 1.f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on real time; the other one keeps following the manager's
    // scale.
    tweens().FromTo([&](float v) { real = v; }, 0.f, 1.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    tweens().SetTimeScale(0.5f);
    // One real second passes, which is half a second at scale 0.5.
    d.Frames(10);
    EXPECT_EQ(real, 1.f);
    EXPECT_NEAR(scaled, 0.5f, 1e-5f);
}

TEST_F(TweenTest, TweenMadeDuringAFrameFirstMovesInTheNext) {
    struct Starter : Component {
        ENGINE_TYPE(Starter)
        float x = -1.f;
        void Start() override {
            // The component has no access to the fixture, so it takes the manager through the
            // static accessor.
            TweenManager::Current()
                .FromTo([this](float v) { x = v; }, 0.f, 1.f, 1.f)
                .SetEase(Ease::Linear)
                .SetTarget(this);
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Starter>();
    d.Frame();
    // Still -1, not 0: the setter has not been called at all in the frame that created the tween.
    EXPECT_EQ(s->x, -1.f);
    d.Frame();
    // 0.1 rather than 0.2 shows that the time of the creating frame is not charged to the tween.
    EXPECT_NEAR(s->x, 0.1f, 1e-5f);
}

// A stand-in for a drawable: alpha only, or a whole colour.
struct Fader : Component, AlphaTarget {
    // Offers nothing but an alpha, so a fade has to go through the AlphaTarget interface.
    ENGINE_TYPE(Fader)
    float alpha = 1.f;
    float tweenAlpha() const override { return alpha; }
    void SetTweenAlpha(float a) override { alpha = a; }
};
struct Tinted : Component, ColorTarget {
    // Has no separate alpha, so a fade must read the whole colour, change its alpha and write it
    // back. The unequal channels would reveal a fade that disturbed the others.
    ENGINE_TYPE(Tinted)
    Color color{0.2f, 0.4f, 0.6f, 1.f};
    Color tweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }
};

// Call inside a build, so the settings are in place before the enable call.
TweenAnimation* Animate(const char* name, TweenAnimationType type, Transform* parent = nullptr) {
    auto* a = GameObject::Create(name, parent)->AddComponent<TweenAnimation>();
    a->type = type;
    // Off by default so that being enabled does not start the animation; a test either restarts it
    // by hand or turns this back on within the build.
    a->autoplay = false;
    a->ease = Ease::Linear;
    return a;
}

TEST_F(TweenTest, RestartAllRestartsOnlyTheActiveSubtree) {
    TweenAnimation *root = nullptr, *shown = nullptr, *hidden = nullptr, *nested = nullptr;
    d.Build([&] {
        root = Animate("menu", TweenAnimationType::Scale);
        shown = Animate("shown", TweenAnimationType::Scale, root->transform());
        hidden = Animate("hidden", TweenAnimationType::Scale, root->transform());
        nested = Animate("nested", TweenAnimationType::Scale, hidden->transform());
        // Nested stays active itself but sits under an inactive parent, so it must be skipped as
        // well.
        hidden->gameObject()->SetActive(false);
    });
    for (TweenAnimation* a : {root, shown, hidden, nested}) {
        a->from = {0.5f, 0.5f, 0.5f};
        a->to = Vector3::one();
        // 3 is neither the from nor the to value, so an animation that was never started can be
        // recognised by it.
        a->transform()->SetLocalScale({3, 3, 3});
    }
    // The return value counts the animations restarted, here root and shown. Their from values are
    // applied at once, before any frame runs.
    EXPECT_EQ(TweenAnimation::RestartAll(root->transform()), 2);
    EXPECT_EQ(root->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(shown->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    d.Frames(10);
    EXPECT_EQ(root->transform()->localScale(), Vector3::one());
    EXPECT_EQ(shown->transform()->localScale(), Vector3::one());
    EXPECT_FALSE(hidden->tween().IsActive());
    EXPECT_EQ(hidden->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(nested->transform()->localScale(), Vector3(3, 3, 3));
    // Restarting a finished animation plays it again from its start.
    EXPECT_EQ(TweenAnimation::RestartAll(root->transform()), 2);
    d.Frames(5);
    // Half a second into the second run: 0.5 + (1 - 0.5) * 0.5 = 0.75.
    EXPECT_NEAR(root->transform()->localScale().x, 0.75f, 1e-5f);
}

TEST_F(TweenTest, AutoplayAnimationRestartsOnEnableAndPausesWhileDisabled) {
    TweenAnimation* a = nullptr;
    d.Build([&] {
        a = Animate("arrow", TweenAnimationType::LocalMove);
        a->from = {-1, 0, 0};
        a->to = {1, 0, 0};
        a->autoplay = true;
    });
    // Enabling at the end of the build already places the object at its from position, with no
    // frame needed.
    EXPECT_EQ(a->transform()->localPosition(), Vector3(-1, 0, 0));
    d.Frames(5);
    // Halfway from -1 to 1 is 0.
    EXPECT_NEAR(a->transform()->localPosition().x, 0.f, 1e-5f);
    a->gameObject()->SetActive(false);
    d.Frames(3);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.f, 1e-5f);
    a->gameObject()->SetActive(true);
    // Enabling again starts over instead of resuming from 0, so the full ten frames are needed to
    // reach the end.
    EXPECT_EQ(a->transform()->localPosition(), Vector3(-1, 0, 0));
    d.Frames(10);
    EXPECT_EQ(a->transform()->localPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, FadeDrivesAlphaAndColourTargets) {
    TweenAnimation *onAlpha = nullptr, *onColor = nullptr;
    Fader* fader = nullptr;
    Tinted* tinted = nullptr;
    d.Build([&] {
        onAlpha = Animate("icon", TweenAnimationType::Fade);
        fader = onAlpha->gameObject()->AddComponent<Fader>();
        onColor = Animate("label", TweenAnimationType::Fade);
        tinted = onColor->gameObject()->AddComponent<Tinted>();
    });
    for (TweenAnimation* a : {onAlpha, onColor}) {
        a->fromAlpha = 1.f;
        a->toAlpha = 0.f;
        // Needed because Animate turns autoplay off. It comes after the build, when the fade
        // targets have been added beside the animations.
        a->Restart();
    }
    // The delay holds the tint back until the one second fade is over, so the two do not write the
    // same colour at the same time.
    Tween tint = tweens().Tint(tinted, Color(1, 1, 1, 0), 2.f).SetDelay(1.f);
    d.Frames(10);
    EXPECT_EQ(fader->alpha, 0.f);
    // The fade has brought alpha to 0 and left red, green and blue alone.
    EXPECT_EQ(tinted->color, Color(0.2f, 0.4f, 0.6f, 0.f));
    EXPECT_TRUE(tint.IsPlaying());
    // Two more seconds cover the whole tint, whose delay ran out along with the fade.
    d.Frames(20);
    EXPECT_EQ(tinted->color, Color(1, 1, 1, 0));
    EXPECT_FALSE(tweens().Fade(onAlpha->transform(), 0.f, 1.f).IsActive()); // nothing to fade
}

} // namespace

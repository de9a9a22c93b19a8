/*
 * Checks the animation runtime in steps: sampling a clip, then the states, fades, events and
 * layers of an Animator, then its place in the frame, and last the reading of clip files. Clips
 * are built in code so that the position of one bone tells which state plays and how far it has
 * got. Rig puts a controller on a small figure, and the cases mostly move its time by hand, so the
 * expected numbers can be worked out on paper. Where bad input is expected, Warnings gathers the
 * log so that messages can be counted. Controllers are finished before a Rig takes them.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

namespace {

// Collects warnings and errors while it lives and keeps the log off stderr. Declare it before the
// Rig, so that messages raised while the figure is being set up are caught too.
struct Warnings {
    Warnings() {
        Log::SetPrintToStderr(false);
        id = Log::AddListener([this](const std::string& m, const std::string&, LogType t) {
            if (t == LogType::Warning || t == LogType::Error) lines.push_back(m);
        });
    }
    ~Warnings() {
        // The listener holds a pointer to this object, so it has to go before the object does.
        Log::RemoveListener(id);
        Log::SetPrintToStderr(true);
    }
    // Counts lines, not occurrences: a line that contains the piece twice counts once.
    int Count(const std::string& piece) const {
        int n = 0;
        for (const auto& l : lines)
            n += l.find(piece) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
    int id = 0;
};

// A clip that moves bone "Arm" along x from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> slide(const char* name, float length, float from, float to, bool loop = true,
                                     const char* bone = "Arm") {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    BoneCurve curve;
    curve.bone = bone;
    // Two keys give a straight line: slide("A", 1, 0, 1) puts the bone at x 0.25 after 0.25 s.
    // With equal ends the bone stands still, which the layer test uses to get fixed values.
    curve.position = {{0.f, {from, 0, 0}}, {length, {to, 0, 0}}};
    c->curves.push_back(curve);
    return c;
}

// The figure is Figure > Body > Arm, with Leg directly under Figure, so a mask on Body takes in
// the arm and leaves the leg out. The driver owns the world the pointers lead into and is declared
// first, so it is there before they are filled.
struct Rig {
    HeadlessDriver driver{0.1f};
    GameObject* root = nullptr;
    Transform* arm = nullptr;
    Transform* leg = nullptr;
    Animator* animator = nullptr;

    explicit Rig(std::shared_ptr<AnimatorController> controller) {
        driver.Build([&] {
            root = GameObject::Create("Figure");
            auto* body = GameObject::Create("Body", root->transform());
            arm = GameObject::Create("Arm", body->transform())->transform();
            leg = GameObject::Create("Leg", root->transform())->transform();
            animator = root->AddComponent<Animator>();
            animator->SetController(std::move(controller));
        });
    }
    float ArmX() const { return arm->localPosition().x; }
    // Names the state being left for as long as a cross-fade runs; the target shows up here only
    // when the fade is over.
    std::string State(int layer = 0) const { return animator->GetCurrentAnimatorStateInfo(layer).name; }
    // Moves this animator alone. No driver frame runs, so no component updates and time grows by
    // exactly dt.
    void Advance(float dt) { animator->Advance(dt); }
};

// Two states "A" (Arm x 0 -> 1 over 1 s) and "B" (Arm x 10 -> 20 over 1 s), parameters of
// every type, transitions from A to B added by each case.
std::shared_ptr<AnimatorController> twoStates(bool loopA = true) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Test";
    // The cases rely on the starting values: until it is set, Run is off and Speed is below 0.5.
    c->AddParameter("Run", Type::Bool).AddParameter("Speed", Type::Float).AddParameter("Count", Type::Int);
    c->AddParameter("Go", Type::Trigger);
    auto& base = c->AddLayer("Base");
    base.AddState("A", slide("A", 1.f, 0.f, 1.f, loopA));
    // B's range of 10 to 20 never meets A's 0 to 1, so the arm's x alone tells which state is
    // posing, and a blend of the two lands in a range of its own.
    base.AddState("B", slide("B", 1.f, 10.f, 20.f));
    return c;
}

TEST(AnimationClipSampling, LoopsWrapAndOneShotsHoldTheirEnds) {
    auto loop = slide("L", 2.f, 0.f, 2.f, true);
    auto once = slide("O", 2.f, 0.f, 2.f, false);
    struct Case {
        float time, loopX, onceX;
    };
    // The clips move one unit per second for 2 s. At 2.5 s the loop is back at 0.5 while the
    // one-shot holds 2; at 4 s the loop has come round exactly to 0. Before the start, -1 s wraps
    // to 1 in the loop and is held at 0 in the one-shot.
    for (Case c : {Case{0.f, 0.f, 0.f}, Case{0.5f, 0.5f, 0.5f}, Case{2.5f, 0.5f, 2.f}, Case{4.f, 0.f, 2.f},
                   Case{-1.f, 1.f, 0.f}}) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(loop->curves[0].SamplePosition(loop->WrapTime(c.time)).x, c.loopX, 1e-5f);
        EXPECT_NEAR(once->curves[0].SamplePosition(once->WrapTime(c.time)).x, c.onceX, 1e-5f);
    }
    // Rotation keys blend along the short way and stay unit length.
    BoneCurve r;
    r.rotation = {{0.f, Quaternion::Euler(0, 0, 0)}, {1.f, Quaternion::Euler(0, 90, 0)}};
    Quaternion mid = r.SampleRotation(0.5f);
    EXPECT_NEAR(Quaternion::Angle(mid, Quaternion::Euler(0, 45, 0)), 0.f, 0.5f);

    // Starting the key search from the last key found gives the same values, forwards, across a
    // wrap and backwards.
    BoneCurve k;
    // The values are squares, so each stretch between keys has its own slope and a search that
    // stops at the wrong key gives a different number. At 0.31 s the result is 1 + 0.55 * 3 =
    // 2.65, between the keys at 0.2 s and 0.4 s.
    for (int i = 0; i <= 5; ++i)
        k.position.push_back({0.2f * i, {static_cast<float>(i * i), 0, 0}});
    // One hint is carried through all the times below. They run forward, go past the last key at
    // 1.2, jump back to 0.1, step back from 0.5 to 0.45 and fall before the first key at -0.2, so
    // a stale hint is met in both directions.
    uint32_t hint = 0;
    for (float t : {0.f, 0.05f, 0.31f, 0.33f, 0.79f, 1.f, 1.2f, 0.1f, 0.5f, 0.45f, -0.2f, 0.99f}) {
        SCOPED_TRACE(t);
        // Exact equality is meant: the hint may shorten the search but must not change the
        // arithmetic.
        EXPECT_EQ(k.SamplePosition(t, hint).x, k.SamplePosition(t).x);
    }
}

TEST(AnimatorTransitions, ConditionsAndExitTimesDecideWhenTheStateChanges) {
    // One rule from A to B with the parameters that should or should not set it off. Where A is
    // expected, the case plays on for longer than a frame, so a transition that fires late is
    // caught as well.
    struct Case {
        const char* name;
        std::function<void(AnimatorStateTransition&)> transition;
        std::function<void(Animator&)> set; // parameters set before the frames
        float seconds;                      // played in 0.1 s frames
        const char* expected;
        bool loopA = true;
    };
    // The edges matter most here. Greater is strict, so 0.5 against 0.5 stays in A. Several
    // conditions must all hold: Run alone is not enough while Speed is still low. An exit time of
    // 0.75 is not reached after seven frames (0.7) but is after eight (0.8). An exit time of 1.5
    // works on a loop because the state's time keeps counting past 1, and a one-shot can leave
    // exactly at its end.
    const Case cases[] = {
        {"bool true", [](auto& t) { t.When(Mode::If, "Run"); }, [](Animator& a) { a.SetBool("Run", true); },
         0.1f, "B"},
        {"bool false", [](auto& t) { t.When(Mode::If, "Run"); }, [](Animator&) {}, 1.f, "A"},
        {"IfNot", [](auto& t) { t.When(Mode::IfNot, "Run"); }, [](Animator&) {}, 0.1f, "B"},
        {"float above", [](auto& t) { t.When(Mode::Greater, "Speed", 0.5f); },
         [](Animator& a) { a.SetFloat("Speed", 0.6f); }, 0.1f, "B"},
        {"float not above", [](auto& t) { t.When(Mode::Greater, "Speed", 0.5f); },
         [](Animator& a) { a.SetFloat("Speed", 0.5f); }, 1.f, "A"},
        {"float below", [](auto& t) { t.When(Mode::Less, "Speed", 0.5f); }, [](Animator&) {}, 0.1f, "B"},
        {"int equals", [](auto& t) { t.When(Mode::Equals, "Count", 3); },
         [](Animator& a) { a.SetInteger("Count", 3); }, 0.1f, "B"},
        {"int differs", [](auto& t) { t.When(Mode::NotEqual, "Count", 3); },
         [](Animator& a) { a.SetInteger("Count", 3); }, 1.f, "A"},
        {"all conditions", [](auto& t) { t.When(Mode::If, "Run").When(Mode::Greater, "Speed", 1.f); },
         [](Animator& a) { a.SetBool("Run", true); }, 1.f, "A"},
        {"trigger", [](auto& t) { t.When(Mode::If, "Go"); }, [](Animator& a) { a.SetTrigger("Go"); }, 0.1f,
         "B"},
        {"exit time not reached", [](auto& t) { t.ExitTime(0.75f); }, [](Animator&) {}, 0.7f, "A"},
        {"exit time reached", [](auto& t) { t.ExitTime(0.75f); }, [](Animator&) {}, 0.8f, "B"},
        {"exit time and a false condition", [](auto& t) { t.ExitTime(0.5f).When(Mode::If, "Run"); },
         [](Animator&) {}, 2.f, "A"},
        {"exit time past 1 on a loop", [](auto& t) { t.ExitTime(1.5f); }, [](Animator&) {}, 1.6f, "B"},
        {"one-shot at its end", [](auto& t) { t.ExitTime(1.f); }, [](Animator&) {}, 1.f, "B", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto controller = twoStates(c.loopA);
        // State 0 is A, the first one twoStates adds.
        c.transition(controller->layers[0].states[0].AddTransition("B"));
        Rig rig(controller);
        c.set(*rig.animator);
        // Adding 0.5 rounds to the nearest count: 0.7 s gives 7.5, cut to 7 frames. Without it, a
        // product just under 7 would lose a frame.
        for (int i = 0; i < static_cast<int>(c.seconds * 10.f + 0.5f); ++i)
            rig.Advance(0.1f);
        EXPECT_EQ(rig.State(), c.expected);
    }
}

TEST(AnimatorTransitions, TriggersAreConsumedAndLoopingExitTimesWaitForTheNextLoop) {
    auto controller = twoStates();
    controller->layers[0].states[0].AddTransition("B").When(Mode::If, "Go");
    // Leaving B needs two things at once: the exit time being passed and Run being on at that
    // moment.
    controller->layers[0].states[1].AddTransition("A").ExitTime(0.5f).When(Mode::If, "Run");
    Rig rig(controller);
    rig.animator->SetTrigger("Go");
    // A trigger that is set and not yet used reads as true through GetBool, which is how its
    // consumption is seen below.
    EXPECT_TRUE(rig.animator->GetBool("Go"));
    rig.Advance(0.1f);
    EXPECT_EQ(rig.State(), "B");
    EXPECT_FALSE(rig.animator->GetBool("Go")); // used up by the transition

    // B passes 0.5 at 0.5 s with Run off; set Run at 0.7 s: the transition waits for 1.5.
    for (int i = 0; i < 7; ++i)
        rig.Advance(0.1f);
    rig.animator->SetBool("Run", true);
    for (int i = 0; i < 7; ++i)
        rig.Advance(0.1f); // 1.4 s
    EXPECT_EQ(rig.State(), "B");
    rig.Advance(0.1f);
    // The fifteenth step lands right on 1.5, where rounding may leave it a hair short, so a second
    // frame makes sure the exit time is crossed.
    rig.Advance(0.1f); // passes 1.5
    EXPECT_EQ(rig.State(), "A");
}

TEST(AnimatorCrossFade, BlendsOverTheDurationFromTheOffset) {
    Rig rig(twoStates());
    // A step of no length starts A at time 0 and moves nothing.
    rig.Advance(0.f);
    // Both clips last one second, so seconds and normalized time are the same number throughout
    // this test. The last argument starts B a quarter of the way in.
    rig.animator->CrossFade("B", 0.4f, 0, 0.25f);
    EXPECT_TRUE(rig.animator->IsInTransition(0));
    EXPECT_EQ(rig.animator->GetNextAnimatorStateInfo(0).name, "B");
    EXPECT_NEAR(rig.animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
    rig.Advance(0.2f);
    // A at 0.2 s is x 0.2; B started at 0.25 and is at 0.45: x 14.5; half way: 7.35.
    EXPECT_NEAR(rig.ArmX(), 7.35f, 1e-4f);
    EXPECT_EQ(rig.State(), "A");
    // The fade's 0.4 s are now used up. B has run from 0.25 to 0.65, so the arm stands at 10 + 6.5
    // = 16.5 with nothing of A left in it.
    rig.Advance(0.2f);
    EXPECT_FALSE(rig.animator->IsInTransition(0));
    EXPECT_EQ(rig.State(), "B");
    EXPECT_NEAR(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.65f, 1e-5f);
    EXPECT_NEAR(rig.ArmX(), 16.5f, 1e-4f);

    // A second cross-fade during the first starts from the pose reached, without a jump.
    rig.animator->CrossFade("A", 1.f, 0, 0.f);
    rig.Advance(0.1f);
    // B is at 0.75 (x 17.5), A at 0.1 (x 0.1), and a tenth of the fade is done, so the arm is near
    // 15.76. A fade that started from A's own pose would drop it to about 0.1.
    float before = rig.ArmX();
    rig.animator->CrossFade("B", 1.f, 0, 0.f);
    rig.Advance(0.f);
    EXPECT_NEAR(rig.ArmX(), before, 1e-3f);
    // Play switches at once; a zero-length cross-fade does too.
    rig.animator->Play("A", 0, 0.5f);
    rig.Advance(0.f);
    EXPECT_NEAR(rig.ArmX(), 0.5f, 1e-5f);
    rig.animator->CrossFade("B", 0.f, -1, 0.f);
    // No Advance comes between the call and this check: a zero-length fade changes the state
    // inside the call.
    EXPECT_EQ(rig.State(), "B");
}

// A culled animator runs its states, transitions and cross-fades like one that always poses,
// but leaves the bones until UpdatePose, which then writes what the other holds: through an
// interrupted cross-fade (its frozen source), a Play between advances and a layer weight change.
TEST(AnimatorCulling, LeavesTheBonesUntilAskedAndThenPosesAsTheAlwaysAnimatedTwin) {
    auto make = [] {
        auto c = twoStates();
        // The transition needs the trigger as well as the exit time. The trigger is spent the
        // first time, so when A later passes 0.5 again in these steps it does not leave for B.
        c->layers[0].states[0].AddTransition("B").ExitTime(0.5f).Fade(0.2f).When(Mode::If, "Go");
        return c;
    };
    // Each figure gets a controller of its own, and the same steps run on both. The
    // always-animated one is the measure for the other.
    Rig always(make()), culled(make());
    culled.animator->cullingMode = AnimatorCullingMode::CullUpdateTransforms;
    // Where the arm stands before any pose is written, used to show that the culled figure has not
    // moved and, at the end, that it has.
    const float rest = culled.ArmX();
    // The times are chosen to cross things: 0.3 + 0.25 passes the exit time at 0.5, and the fade
    // of 0.2 is still running when CrossFade breaks into it after another 0.05 s.
    std::vector<std::function<void(Rig&)>> steps = {
        [](Rig& r) { r.Advance(0.3f); },
        [](Rig& r) { r.animator->SetTrigger("Go"); },
        [](Rig& r) { r.Advance(0.25f); }, // the exit time passes: a cross-fade to B
        [](Rig& r) { r.Advance(0.05f); },
        [](Rig& r) { r.animator->CrossFade("A", 0.5f, 0, 0.1f); }, // interrupts it
        [](Rig& r) { r.Advance(0.2f); },
        [](Rig& r) { r.Advance(0.4f); },
        [](Rig& r) { r.animator->Play("B", 0, 0.3f); },
        [](Rig& r) { r.Advance(0.1f); },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps[i](always);
        steps[i](culled);
        EXPECT_EQ(culled.State(), always.State());
        EXPECT_EQ(culled.animator->IsInTransition(0), always.animator->IsInTransition(0));
        if (i == 0) {
            EXPECT_EQ(culled.ArmX(), rest); // nothing written yet
            EXPECT_TRUE(culled.animator->poseDue());
        }
        // Poses are asked for only after steps 2, 5 and 8: in the first fade, in the fade that
        // interrupted it, and after Play. The steps between go unposed, so each request has to
        // make up for them.
        if (i % 3 == 2) {
            EXPECT_TRUE(culled.animator->UpdatePose());
            // Nothing has moved since the call above, so there is nothing to write and the answer
            // is false.
            EXPECT_FALSE(culled.animator->UpdatePose());
            EXPECT_EQ(culled.ArmX(), always.ArmX());
        }
    }
    culled.animator->UpdatePose();
    EXPECT_EQ(culled.ArmX(), always.ArmX());
    // Guards against an empty success, where both arms match only because neither was ever posed.
    EXPECT_NE(culled.ArmX(), rest);
    // Disabling brings the bones up to date, so a figure put away holds its last pose.
    always.Advance(0.1f);
    culled.Advance(0.1f);
    culled.animator->SetEnabled(false);
    EXPECT_FALSE(culled.animator->poseDue());
    EXPECT_EQ(culled.ArmX(), always.ArmX());
}

// Writes down each call it hears as text, for example "Step left 1", so that order, name and
// arguments are compared in one go. The handlers are registered by name in the constructor and
// hold a pointer to this component.
struct EventLog : Component, AnimationEventReceiver {
    ENGINE_TYPE(EventLog)
    std::vector<std::string> calls;
    EventLog() {
        OnAnimationEvent("Step", [this](const AnimationEvent& e) {
            calls.push_back("Step " + e.stringParameter + " " + std::to_string(e.intParameter));
        });
        OnAnimationEvent("Hit", [this](const AnimationEvent&) { calls.push_back("Hit"); });
    }
};

TEST(AnimationEvents, ReachTheObjectsReceiversByNameAtTheirTimes) {
    auto clip = slide("Walk", 1.f, 0.f, 1.f);
    // Nobody is given no handler, so the clip also covers an event that no receiver takes.
    clip->events = {
        {0.f, "Step", "left", 0.f, 1}, {0.5f, "Step", "right", 0.f, 2}, {0.75f, "Nobody", "", 0, 0}};
    auto once = slide("Punch", 1.f, 0.f, 1.f, false);
    once->events = {{1.f, "Hit", "", 0.f, 0}};
    auto c = std::make_shared<AnimatorController>();
    auto& base = c->AddLayer("Base");
    base.AddState("Walk", clip);
    base.AddState("Punch", once);
    Warnings warnings;
    Rig rig(c);
    auto* log = rig.root->AddComponent<EventLog>();

    struct Step {
        float dt;
        std::vector<std::string> expected;
    };
    // The clock stands at 0, 0.4, 0.5, 1.1 and 3.1 after these steps. An event belongs to the step
    // that reaches its time: the one at 0.5 goes out on arrival and is not repeated when the next
    // step starts from there. The last step passes 1.5, 2, 2.5 and 3, and no event may be lost or
    // change places.
    const Step steps[] = {
        {0.f, {"Step left 1"}},   // a fresh state sends its start
        {0.4f, {}},               //
        {0.1f, {"Step right 2"}}, // exactly at 0.5
        {0.6f, {"Step left 1"}},  // 1.1: the loop came round
        {2.0f, {"Step right 2", "Step left 1", "Step right 2", "Step left 1"}}, // two loops in one frame
    };
    for (const Step& s : steps) {
        log->calls.clear();
        rig.Advance(s.dt);
        EXPECT_EQ(log->calls, s.expected) << "after a step of " << s.dt;
    }
    // Its time was passed at 0.75, 1.75 and 2.75.
    EXPECT_EQ(warnings.Count("'Nobody' of clip 'Walk' has no receiver"), 1); // said once, not per loop

    rig.animator->Play("Punch");
    log->calls.clear();
    // Fifteen frames run to 1.5 s, well past the clip's end, where a one-shot that kept checking
    // its last key would report the hit again.
    for (int i = 0; i < 15; ++i)
        rig.Advance(0.1f);
    EXPECT_EQ(log->calls, std::vector<std::string>{"Hit"}); // a one-shot's end event, once
}

// A figure playing a clip shared with others, wanting none of its calls, neither hears them nor
// has them reported as unheard; it still plays.
TEST(AnimationEvents, AnAnimatorWithEventsOffRaisesNone) {
    auto clip = slide("SharedCast", 1.f, 0.f, 1.f);
    clip->events = {{0.5f, "Step", "cast", 0.f, 1}, {0.6f, "Unheard", "", 0, 0}};
    auto c = std::make_shared<AnimatorController>();
    c->AddLayer("Base").AddState("Cast", clip);
    Warnings warnings;
    Rig rig(c);
    auto* log = rig.root->AddComponent<EventLog>();
    rig.animator->fireEvents = false;
    // Three seconds take the clip past both events in three loops.
    for (int i = 0; i < 30; ++i)
        rig.Advance(0.1f);
    EXPECT_TRUE(log->calls.empty());
    EXPECT_EQ(warnings.Count("no receiver"), 0);
    // Shows that the silence comes from the switch and not from an animator that stood still.
    EXPECT_GT(rig.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.f);
    rig.animator->fireEvents = true;
    rig.Advance(1.f);
    // Only the event crossed after switching back on is heard; those passed in silence are not
    // made up for.
    EXPECT_EQ(log->calls, std::vector<std::string>{"Step cast 1"});
}

TEST(AnimatorLayers, WeightsBlendOnlyTheMaskedBones) {
    auto c = std::make_shared<AnimatorController>();
    auto& base = c->AddLayer("Base");
    auto baseClip = slide("Base", 1.f, 2.f, 2.f);
    BoneCurve legCurve;
    legCurve.bone = "Leg";
    legCurve.position = {{0.f, {4, 0, 0}}};
    baseClip->curves.push_back(legCurve);
    base.AddState("Stand", baseClip);
    auto& upper = c->AddLayer("Upper", 0.5f);
    upper.mask = {"Body"}; // Arm is below Body; Leg is not
    // A state without a clip, and the first of its layer, so the upper layer starts there and has
    // nothing to add.
    upper.AddState("Empty", nullptr);
    auto wave = slide("Wave", 1.f, 10.f, 10.f);
    wave->curves.push_back(legCurve);
    // The curve pushed above is a copy, so the base clip's leg stays at 4. If the mask were
    // ignored, half of 40 and half of 4 would put the leg at 22.
    wave->curves.back().position[0].value = {40, 0, 0};
    upper.AddState("Wave", wave);
    Rig rig(c);

    rig.Advance(0.1f);
    EXPECT_NEAR(rig.ArmX(), 2.f, 1e-5f); // an empty state leaves the pose below it
    rig.animator->Play("Wave", 1);
    rig.Advance(0.1f);
    EXPECT_NEAR(rig.ArmX(), 6.f, 1e-5f); // half way between 2 and 10
    EXPECT_NEAR(rig.leg->localPosition().x, 4.f, 1e-5f);
    rig.animator->SetLayerWeight(1, 1.f);
    rig.Advance(0.1f);
    EXPECT_NEAR(rig.ArmX(), 10.f, 1e-5f);
    // Asking for 0 on layer 0 is not an error; the weight simply stays at 1.
    rig.animator->SetLayerWeight(0, 0.f); // the first layer always plays in full
    EXPECT_EQ(rig.animator->GetLayerWeight(0), 1.f);
}

TEST(AnimatorMisuse, UnknownNamesWarnOnceAndChangeNothing) {
    Warnings warnings;
    Rig rig(twoStates());
    rig.animator->SetFloat("Nope", 1.f);
    // A different value with the same unknown name: the warning goes by name, so the second call
    // adds none.
    rig.animator->SetFloat("Nope", 2.f);
    rig.animator->SetFloat("Run", 1.f); // a bool
    rig.animator->Play("Missing");
    EXPECT_EQ(rig.State(), "A");
    EXPECT_FALSE(rig.animator->GetBool("Run"));
    EXPECT_EQ(warnings.Count("parameter 'Nope' does not exist"), 1);
    EXPECT_EQ(warnings.Count("SetFloat does not fit parameter 'Run'"), 1);
    EXPECT_EQ(warnings.Count("no state 'Missing'"), 1);

    auto broken = twoStates();
    broken->layers[0].states[0].AddTransition("Nowhere").When(Mode::If, "Run");
    broken->layers[0].states[0].AddTransition("B"); // neither condition nor exit time
    broken->layers[0].states[0].AddTransition("B").When(Mode::Greater, "Run", 1.f);
    // One problem per bad transition, in the order they were added: an unknown target, a rule that
    // nothing could set off, and a comparison that a bool cannot take.
    auto problems = broken->Validate();
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("'Nowhere': no such state"), std::string::npos);
    EXPECT_NE(problems[1].find("needs a condition or an exit time"), std::string::npos);
    EXPECT_NE(problems[2].find("condition does not fit parameter 'Run'"), std::string::npos);
    Rig stillRuns(broken); // the bad transitions are left out, the rest plays
    // With none of the three usable, A has no way out and just plays on.
    stillRuns.Advance(0.5f);
    EXPECT_EQ(stillRuns.State(), "A");
}

// Sets "Run" in its Update; the animator must see it in the same frame.
struct Runner : Component {
    ENGINE_TYPE(Runner)
    Handle<Animator> animator;
    // A value neither clip can produce, so a late update that never ran cannot pass for a match.
    float seenArmX = -1.f;
    Handle<Transform> arm;
    void Update() override {
        if (animator) animator->SetBool("Run", true);
    }
    void LateUpdate() override {
        // The arm is destroyed later in the test while this component lives on, hence the check
        // before each read.
        if (arm) seenArmX = arm->localPosition().x;
    }
};

TEST(AnimationSystem, AdvancesAfterTheUpdatesOfTheSameFrameAndKeepsStateAcrossDisable) {
    auto controller = twoStates();
    controller->layers[0].states[0].AddTransition("B").When(Mode::If, "Run");
    Rig rig(controller);
    auto* runner = rig.root->AddComponent<Runner>();
    runner->animator = rig.animator;
    runner->arm = rig.arm;
    // The animator joined the system by being enabled and leaves it when disabled, which the count
    // further down shows.
    EXPECT_EQ(rig.driver.world().GetSystem<AnimationSystem>().count(), 1u);
    EXPECT_EQ(rig.driver.world().GetSystem<AnimationSystem>().order(),
              SystemOrder::Animation); // right after navigation
    EXPECT_LT(SystemOrder::Navigation, SystemOrder::Animation);
    rig.driver.Frame(); // start
    // The second frame is a full one: Run is set in Update, the animator moves after it, and
    // LateUpdate then reads the new pose.
    rig.driver.Frame();
    EXPECT_EQ(rig.State(), "B");
    EXPECT_NEAR(runner->seenArmX, rig.ArmX(), 1e-6f); // late updates see this frame's pose

    rig.animator->SetFloat("Speed", 3.f);
    rig.animator->SetEnabled(false);
    EXPECT_EQ(rig.driver.world().GetSystem<AnimationSystem>().count(), 0u);
    float frozen = rig.ArmX();
    rig.driver.Frames(3);
    // Exact equality: with the animator out of the system, three frames must not touch the bone.
    EXPECT_EQ(rig.ArmX(), frozen);
    rig.animator->SetEnabled(true);
    EXPECT_EQ(rig.animator->GetFloat("Speed"), 3.f);
    EXPECT_EQ(rig.State(), "B");

    // Enabling again binds bones by name anew: a new "Arm" in place of the old one is driven.
    Destroy(rig.arm->gameObject());
    // The frame lets the destruction take effect, so only one bone is called Arm when the new one
    // is bound.
    rig.driver.Frame();
    Transform* fresh = nullptr;
    // The new arm hangs directly under Figure and not under Body, so it can only be found by its
    // name.
    rig.driver.Build([&] { fresh = GameObject::Create("Arm", rig.root->transform())->transform(); });
    // Bones are looked up on enabling, so the animator has to go off and on to find the new arm.
    rig.animator->SetEnabled(false);
    rig.animator->SetEnabled(true);
    rig.driver.Frame();
    // B never puts the arm below x 10, while an arm that was not bound would stay where it was
    // created.
    EXPECT_GE(fresh->localPosition().x, 10.f);
}

TEST(ClipFiles, ParseGoodClipsAndNameTheFieldOfEveryBadOne) {
    const char* text = R"({"skeleton": "Humanoid", "clips": [
        {"name": "Wave", "length": 1, "loop": false,
         "bones": {"Arm": {"rotation": [[0, 0, 0, 0], [1, 0, 0, 90]], "position": [[0, 1, 2, 3]]}},
         "events": [{"time": 0.5, "function": "Hit", "string": "x", "float": 2, "int": 3}]},
        {"name": "Late", "length": 1, "bones": {"Arm": {"rotation": [[2, 0, 0, 0]]}}},
        {"name": "Back", "length": 1, "bones": {"Arm": {"rotation": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}}},
        {"name": "Wave", "length": 1},
        {"name": "Short", "length": 0},
        {"name": "Odd", "length": 1, "bones": {"Arm": {"position": [[0, 1, 2]]}}},
        {"name": "NoCall", "length": 1, "events": [{"time": 0.5}]},
        {"name": "Huge", "length": 1, "events": [{"time": 0.5, "function": "Hit", "int": 18446744073709551615}]},
        7
    ]})";
    ClipFile f = ClipLibrary::Parse(text, "test.json");
    // Only the first clip is good. A bad one is dropped on its own and does not take the file down
    // with it, and of two clips with the same name the first is kept.
    ASSERT_EQ(f.clips.size(), 1u);
    EXPECT_EQ(f.skeleton, "Humanoid");
    const AnimationClip& wave = *f.clips[0];
    EXPECT_FALSE(wave.loop);
    // Reads the last key at the very end of the clip: the three numbers after the time are angles
    // in degrees, here 90 about z.
    EXPECT_NEAR(Quaternion::Angle(wave.curves[0].SampleRotation(1.f), Quaternion::Euler(0, 0, 90)), 0.f,
                0.1f);
    // A single position key holds for the whole clip, so any time gives the same z.
    EXPECT_EQ(wave.curves[0].SamplePosition(0.7f).z, 3.f);
    ASSERT_EQ(wave.events.size(), 1u);
    EXPECT_EQ(wave.events[0].stringParameter, "x");
    EXPECT_EQ(wave.events[0].intParameter, 3);
    // Each message gives the file, the clip's index and name, the path to the field and the
    // reason. Indexes count the dropped clips too, so they match the text. The entry at index 8 is
    // a bare number and has no name to show. The int in Huge is 2^64 - 1, too large for a signed
    // 64-bit number, and must be refused, not wrapped to something small.
    const std::vector<std::string> expected = {
        "test.json: clips[1] ('Late').bones.Arm.rotation[0]: time 2.000000 is outside the clip; clip left "
        "out",
        "test.json: clips[2] ('Back').bones.Arm.rotation[1]: keys are not in time order; clip left out",
        "test.json: clips[3] ('Wave').name: another clip has this name; clip left out",
        "test.json: clips[4] ('Short').length: expected seconds above 0 and at most 3600; clip left out",
        "test.json: clips[5] ('Odd').bones.Arm.position[0]: expected [time, x, y, z] of finite numbers; clip "
        "left "
        "out",
        "test.json: clips[6] ('NoCall').events[0].function: expected a non-empty text; clip left out",
        "test.json: clips[7] ('Huge').events[0].int: expected a whole number; clip left out",
        "test.json: clips[8]: expected an object; clip left out",
    };
    // Comparing whole lists also fixes the order and rules out a second message for the same clip.
    EXPECT_EQ(f.errors, expected);
    EXPECT_EQ(ClipLibrary::Parse("{", "x.json").errors, std::vector<std::string>{"x.json: not valid JSON"});
    // A file that cannot be opened is reported in the same way, as an entry in errors, so callers
    // have one place to look.
    EXPECT_EQ(ClipLibrary::Load("/nonexistent/clips.json").errors.size(), 1u);
}

} // namespace

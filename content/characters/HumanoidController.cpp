/*
 * Builds one shared animator state machine, and the clips it plays, for humanoid figures. The
 * first request for the controller loads the clip library from disk, wires parameters, states and
 * transitions on three layers, then validates the result and logs each problem reported. Later
 * requests return the same objects, so figures differ by their parameter values and the states
 * played by name, not by their graph. States and parameters are plain strings, so a rename must
 * reach every caller that uses them.
 */
#include "content/characters/HumanoidController.h"

#include "engine/core/Log.h"

#include <string>

namespace content {

using namespace engine;
using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

// Held in a function static, so the reference stays valid until the program exits and build() can
// call it with no set-up step before it.
const ClipLibrary& HumanoidClips() {
    static const ClipLibrary library = [] {
        ClipLibrary lib;
        ClipFile file = ClipLibrary::Load(std::string(LUMBO_CONTENT_DIR) + "/" + HumanoidClipFile);
        for (const std::string& e : file.errors)
            Log::Error(e);
        // Errors do not stop the load: whatever the file did yield is still added.
        lib.Add(file);
        return lib;
    }();
    return library;
}

namespace {

// Conditions chained on one transition must all hold; an either-or is written as two transitions
// to the same target. Targets are names, so a transition may point at a state added further down,
// as "Idle" does with "Sit".
std::shared_ptr<AnimatorController> build() {
    const ClipLibrary& clips = HumanoidClips();
    auto c = std::make_shared<AnimatorController>();
    c->name = "Humanoid";
    c->AddParameter("Speed", Type::Float)
        .AddParameter("Walking", Type::Bool)
        .AddParameter("Sit", Type::Bool)
        .AddParameter("Jump", Type::Trigger)
        .AddParameter("Throw", Type::Trigger)
        .AddParameter("FishingThrow", Type::Trigger)
        .AddParameter("Fishing_Pull_Start", Type::Trigger)
        .AddParameter("Fishing_Pull_End", Type::Trigger)
        .AddParameter("WalkDirection", Type::Float)
        .AddParameter("IsFat", Type::Float)
        .AddParameter("EmoteIdx", Type::Int)
        .AddParameter("Emote", Type::Trigger)
        .AddParameter("Wait", Type::Bool)       // a booth cashier on a break
        .AddParameter("WakeUp", Type::Trigger); // the sleeper in a bed stretches

    AnimatorControllerLayer& base = c->AddLayer("Base");
    base.defaultState = "Idle";
    for (const char* s : {"Idle", "Default"}) {
        AnimatorState& st = base.AddState(s, clips.Find("Idle"));
        st.AddTransition("Sit").When(Mode::If, "Sit").Fade(0.3f);
        st.AddTransition("Jump").When(Mode::If, "Jump").Fade(0.1f);
        st.AddTransition("Walk").When(Mode::If, "Walking").Fade(0.2f);
        // The second way into "Walk", for a figure that sets only Speed; one that sets only
        // Walking uses the transition above.
        st.AddTransition("Walk").When(Mode::Greater, "Speed", 0.1f).Fade(0.2f);
        st.AddTransition("WakeUp").When(Mode::If, "WakeUp").Fade(0.3f);
    }
    // An arm raised over the head and lowered again: the stretch of someone waking up.
    base.AddState("WakeUp", clips.Find("Emote_Wave")).AddTransition("Idle").ExitTime(0.95f).Fade(0.3f);
    {
        AnimatorState& st = base.AddState("Walk", clips.Find("Walk"));
        st.AddTransition("Sit").When(Mode::If, "Sit").Fade(0.3f);
        st.AddTransition("Jump").When(Mode::If, "Jump").Fade(0.1f);
        st.AddTransition("Run").When(Mode::Greater, "Speed", 3.5f).Fade(0.2f);
        // Both signs of standing still are needed: with Walking set and Speed left at 0 the figure
        // keeps walking.
        st.AddTransition("Idle").When(Mode::IfNot, "Walking").When(Mode::Less, "Speed", 0.1f).Fade(0.2f);
    }
    {
        AnimatorState& st = base.AddState("Run", clips.Find("Run"));
        st.AddTransition("Sit").When(Mode::If, "Sit").Fade(0.3f);
        st.AddTransition("Jump").When(Mode::If, "Jump").Fade(0.1f);
        st.AddTransition("Walk")
            .When(Mode::Less, "Speed", 3.5f)
            .When(Mode::Greater, "Speed", 0.1f)
            .Fade(0.2f);
        // Below 0.1 the flag decides between "Walk" here and "Idle" in the next transition.
        st.AddTransition("Walk").When(Mode::Less, "Speed", 0.1f).When(Mode::If, "Walking").Fade(0.2f);
        st.AddTransition("Idle").When(Mode::IfNot, "Walking").When(Mode::Less, "Speed", 0.1f).Fade(0.2f);
    }
    // Exit time is a share of the clip's length: the fade starts at 95% and needs no condition.
    base.AddState("Jump", clips.Find("Jump")).AddTransition("Idle").ExitTime(0.95f).Fade(0.15f);
    {
        AnimatorState& st = base.AddState("Sit", clips.Find("Sit"));
        st.AddTransition("Idle").When(Mode::IfNot, "Sit").Fade(0.3f);
        st.AddTransition("Mancing_Throw").When(Mode::If, "FishingThrow").Fade(0.2f);
    }
    base.AddState("Mancing_Idle", clips.Find("Mancing_Wait"))
        .AddTransition("Mancing_Throw")
        .When(Mode::If, "FishingThrow")
        .Fade(0.2f);
    {
        AnimatorState& st = base.AddState("Mancing_Throw", clips.Find("Mancing_Throw"));
        st.AddTransition("Mancing_Pull").When(Mode::If, "Fishing_Pull_Start").Fade(0.2f);
        st.AddTransition("Mancing_Wait").ExitTime(1.f).Fade(0.2f);
    }
    {
        AnimatorState& st = base.AddState("Mancing_Wait", clips.Find("Mancing_Wait"));
        st.AddTransition("Mancing_Pull").When(Mode::If, "Fishing_Pull_Start").Fade(0.2f);
        st.AddTransition("Walk").When(Mode::If, "Walking").Fade(0.3f);
    }
    {
        AnimatorState& st = base.AddState("Mancing_Pull", clips.Find("Mancing_Pull"));
        st.AddTransition("Mancing_Idle").When(Mode::If, "Fishing_Pull_End").Fade(0.3f);
        st.AddTransition("Walk").When(Mode::If, "Walking").Fade(0.3f);
    }
    // No transition leads to this state or the next; they are entered by name. Sit must still be
    // set when they end, or "Sit" passes straight on to "Idle".
    base.AddState("Mancing_Catch", clips.Find("Mancing_Catch")).AddTransition("Sit").ExitTime(1.f).Fade(0.3f);
    base.AddState("Mancing_Empty", clips.Find("Mancing_Empty")).AddTransition("Sit").ExitTime(1.f).Fade(0.3f);

    // Emotes, from whatever the body does; walking off ends one early.
    struct Emote {
        // Names both the state and its clip, so the two must match.
        const char* state;
        int idx;
    };
    for (const Emote& e : {Emote{"Emote_Wave", 0}, Emote{"Emote_Dance", 1}}) {
        // EmoteIdx must hold the wanted index when the trigger is tested; a value other than 0 or
        // 1 matches neither transition.
        base.AddAnyStateTransition(e.state)
            .When(Mode::If, "Emote")
            .When(Mode::Equals, "EmoteIdx", static_cast<float>(e.idx))
            .Fade(0.2f);
        AnimatorState& st = base.AddState(e.state, clips.Find(e.state));
        st.AddTransition("Walk").When(Mode::Greater, "Speed", 0.1f).Fade(0.2f);
        st.AddTransition("Idle").ExitTime(1.f).Fade(0.25f);
    }

    // The villagers' conversation poses, played by name (a wave, a nod, a laugh, a thinking pose).
    for (const char* pose : {"Wave", "Nod", "Laugh", "Think"}) {
        // Three poses share their clip's name; "Wave" borrows the emote's clip.
        AnimatorState& st =
            base.AddState(pose, clips.Find(std::string(pose) == "Wave" ? "Emote_Wave" : pose));
        st.AddTransition("Walk").When(Mode::If, "Walking").Fade(0.2f);
        st.AddTransition("Idle").ExitTime(1.f).Fade(0.25f);
    }

    AnimatorControllerLayer& upper = c->AddLayer("Upper", 1.f);
    upper.mask = {"mixamorig:Spine"};
    upper.defaultState = "Idle";
    upper.AddState("Idle", nullptr);
    // Nothing here leads into or out of "Talk", so the code that fades it in must also fade it
    // back to "Idle".
    upper.AddState("Talk", clips.Find("Talk"));
    upper.AddState("Throw", clips.Find("Throw")).AddTransition("Idle").ExitTime(1.f).Fade(0.2f);
    upper.AddAnyStateTransition("Throw").When(Mode::If, "Throw").Fade(0.1f);

    AnimatorControllerLayer& over = c->AddLayer("Override", 1.f);
    over.defaultState = "Idle";
    over.AddState("Idle", nullptr);
    // The Sit parameter does not drive this state; it is entered and left by name only.
    over.AddState("Sit", clips.Find("Sit"));
    return c;
}

} // namespace

// Every figure shares this one const controller. Validation problems are only logged, so a faulty
// graph is still returned.
std::shared_ptr<const AnimatorController> HumanoidController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = build();
        for (const std::string& p : c->Validate())
            Log::Error(p);
        return c;
    }();
    return controller;
}

} // namespace content

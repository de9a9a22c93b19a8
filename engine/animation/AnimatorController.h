#pragma once
// The layout an Animator plays: parameters, layers, states with their clips, and transitions.
// A controller is plain data built once (by content code) and shared by every animator that
// plays it; `Validate` lists what would not work (unknown states or parameters, a condition
// that does not fit its parameter's type, a transition that could never end or always fires).
//
// Conditions of one transition must all hold; several transitions out of a state are tried in
// the order given, any-state transitions of the layer first. A transition with an exit time
// also waits for the source state's normalised time to reach `exitTime` (see Animator.h).
#include "engine/animation/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot test a bool or trigger; Greater / Less a float or int; Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.f;
};

struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;             // normalised time of the source state
    float duration = 0.f;             // cross-fade, seconds
    float offset = 0.f;               // normalised start time of the destination
    bool canTransitionToSelf = false; // any-state transitions only

    AnimatorStateTransition& When(AnimatorConditionMode mode, std::string parameter, float threshold = 0.f) {
        conditions.push_back({mode, std::move(parameter), threshold});
        return *this;
    }
    AnimatorStateTransition& ExitTime(float normalized) {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }
    AnimatorStateTransition& Fade(float seconds) {
        duration = seconds;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;      // none: the state leaves the pose below it untouched
    float speed = 1.f; // playback speed, times the animator's
    bool loop = true;
    std::vector<AnimatorStateTransition> transitions;

    AnimatorStateTransition& AddTransition(std::string destination) {
        transitions.push_back({});
        transitions.back().destination = std::move(destination);
        return transitions.back();
    }
    // Length in clip seconds; 1 for a state without a clip, so its normalised time still runs.
    float length() const { return clip && clip->length > 0.f ? clip->length : 1.f; }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.f; // the first layer always plays at weight 1
    // Bones this layer drives, each with every bone below it; empty: the whole skeleton.
    std::vector<std::string> mask;
    std::vector<AnimatorState> states;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorStateTransition> anyStateTransitions;

    AnimatorState& AddState(std::string stateName, ClipPtr clip, float speed = 1.f);
    AnimatorStateTransition& AddAnyStateTransition(std::string destination);
    const AnimatorState* FindState(std::string_view stateName) const;
    int StateIndex(std::string_view stateName) const;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    AnimatorController& AddParameter(std::string parameter, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(std::string layerName, float defaultWeight = 1.f);
    int ParameterIndex(std::string_view parameter) const;
    int LayerIndex(std::string_view layerName) const;

    // One line per problem; empty when the controller is sound.
    std::vector<std::string> Validate() const;
};

} // namespace engine

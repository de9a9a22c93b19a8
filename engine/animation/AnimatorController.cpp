/*
 * Builds a controller from parameters, layers, states and transitions, finds them by name, and
 * checks the finished whole. Parts refer to each other by name, so a transition may name a state
 * that is added later. Building accepts duplicates and unknown names without complaint; `Validate`
 * runs the same linear searches over the result and reports them as text, changing nothing.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

// The reference points into `states`, so another AddState on this layer can reallocate the vector
// and leave it dangling. Finish with one state before adding the next, or look it up again by
// name.
AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, ClipPtr clip, float speed) {
    AnimatorState s;
    s.name = std::move(stateName);
    // Read before the move on the next line empties `clip`. A state without a clip loops.
    s.loop = clip ? clip->loop : true;
    s.clip = std::move(clip);
    s.speed = speed;
    states.push_back(std::move(s));
    return states.back();
}

// As with AddState, the reference holds only until the next any-state transition is added.
AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
    anyStateTransitions.push_back({});
    anyStateTransitions.back().destination = std::move(destination);
    return anyStateTransitions.back();
}

const AnimatorState* AnimatorControllerLayer::FindState(std::string_view stateName) const {
    int i = StateIndex(stateName);
    return i < 0 ? nullptr : &states[static_cast<std::size_t>(i)];
}

// The first match wins, so a second state with the same name can't be reached by name.
int AnimatorControllerLayer::StateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorController& AnimatorController::AddParameter(std::string parameter,
                                                     AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = std::move(parameter);
    p.type = type;
    parameters.push_back(std::move(p));
    return *this;
}

// The reference is good until the next AddLayer, which may move the layers to new storage.
AnimatorControllerLayer& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
    AnimatorControllerLayer l;
    l.name = std::move(layerName);
    l.defaultWeight = defaultWeight;
    layers.push_back(std::move(l));
    return layers.back();
}

int AnimatorController::ParameterIndex(std::string_view parameter) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return static_cast<int>(i);
    return -1;
}

int AnimatorController::LayerIndex(std::string_view layerName) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AnimatorController::Validate() const {
    using Mode = AnimatorConditionMode;
    using Type = AnimatorControllerParameterType;
    std::vector<std::string> out;
    const std::string who = "controller '" + name + "'";
    // Compares each pair once, so a name declared three times gives three lines: one for the
    // second, two for the third.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (parameters[i].name == parameters[j].name)
                out.push_back(who + ": parameter '" + parameters[i].name + "' is declared twice");
    if (layers.empty()) out.push_back(who + ": has no layer");
    for (const AnimatorControllerLayer& l : layers) {
        const std::string lw = who + ", layer '" + l.name + "'";
        if (l.states.empty()) out.push_back(lw + ": has no state");
        if (!l.defaultState.empty() && l.StateIndex(l.defaultState) < 0)
            out.push_back(lw + ": default state '" + l.defaultState + "' does not exist");
        for (std::size_t i = 0; i < l.states.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (l.states[i].name == l.states[j].name)
                    out.push_back(lw + ": state '" + l.states[i].name + "' is declared twice");
        // Shared by any-state and ordinary transitions; `from` is the source's label in the
        // message, as in `'Idle' -> 'Walk': no such state`.
        auto check = [&](const AnimatorStateTransition& t, const std::string& from) {
            const std::string tw = lw + ", " + from + " -> '" + t.destination + "'";
            if (l.StateIndex(t.destination) < 0) out.push_back(tw + ": no such state");
            // With neither, nothing would hold the transition back.
            if (t.conditions.empty() && !t.hasExitTime)
                out.push_back(tw + ": needs a condition or an exit time");
            // Written as a negated comparison so that NaN, which fails `>=`, is reported too.
            if (!(t.duration >= 0.f)) out.push_back(tw + ": negative duration");
            for (const AnimatorCondition& c : t.conditions) {
                int p = ParameterIndex(c.parameter);
                if (p < 0) {
                    out.push_back(tw + ": no parameter '" + c.parameter + "'");
                    // Without a parameter there is no type to test the mode against.
                    continue;
                }
                Type type = parameters[static_cast<std::size_t>(p)].type;
                // Stays false for a mode that no case covers, so such a condition is reported.
                bool fits = false;
                switch (c.mode) {
                case Mode::If:
                case Mode::IfNot:
                    fits = type == Type::Bool || type == Type::Trigger;
                    break;
                case Mode::Greater:
                case Mode::Less:
                    fits = type == Type::Float || type == Type::Int;
                    break;
                case Mode::Equals:
                case Mode::NotEqual:
                    fits = type == Type::Int;
                    break;
                }
                if (!fits) out.push_back(tw + ": condition does not fit parameter '" + c.parameter + "'");
            }
        };
        for (const AnimatorStateTransition& t : l.anyStateTransitions)
            check(t, "any state");
        for (const AnimatorState& s : l.states)
            for (const AnimatorStateTransition& t : s.transitions)
                check(t, "'" + s.name + "'");
    }
    return out;
}

} // namespace engine

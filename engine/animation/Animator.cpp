/*
 * Runs a controller's layered state machines and writes the resulting pose to the transforms under
 * the animator's object. SetController compiles names into indexes, Rebind ties those to
 * transforms, and Advance moves the clocks, starts transitions, writes the pose and last of all
 * delivers events. A culled Advance only marks the pose as due; UpdatePose writes it later, and
 * methods that change layers or bindings call it first so that the bones don't miss the state
 * before the change. The per-layer vectors run parallel to the controller's layers, so a layer or
 * state index is valid in all of them.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <set>

namespace engine {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

namespace detail {

// A transition with its names turned into indexes. The source pointer leads into the controller's
// own vectors, so this is usable only while that controller lives and its transition lists stay
// unchanged.
struct AnimatorTransition {
    struct Condition {
        Mode mode;
        int parameter;
        float threshold;
        bool trigger;
    };
    const AnimatorStateTransition* source;
    int destination;
    std::vector<Condition> conditions;
};

// The controller with names resolved to indexes, shared by every animator playing it.
struct AnimatorCompiled {
    // fromState has one list per state, at the state's own index. The any list applies whatever
    // the current state is and is tried before it.
    struct Layer {
        int defaultState = 0;
        std::vector<AnimatorTransition> any;
        std::vector<std::vector<AnimatorTransition>> fromState;
    };
    std::vector<Layer> layers;
    // Every bone some clip drives, with what it drives.
    std::vector<std::string> bones;
    // Flags parallel to bones, set when a clip in some state has keys of that kind. Rebind copies
    // them to the slots, so writePose leaves an undriven position or rotation alone.
    std::vector<uint8_t> drivesPosition, drivesRotation;
};

} // namespace detail

namespace {

using detail::AnimatorCompiled;
using detail::AnimatorTransition;

// Resolves the controller once so that playing needs no name lookups. Transitions that could not
// work are left out here, which spares the per-frame code from checking for bad indexes.
std::shared_ptr<const AnimatorCompiled> compile(const AnimatorController& c) {
    auto out = std::make_shared<AnimatorCompiled>();
    std::vector<std::string>& bones = out->bones;
    auto boneIndex = [&](const std::string& name) {
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (bones[i] == name) return i;
        // The three vectors grow together, so a bone's index is good in each of them.
        bones.push_back(name);
        out->drivesPosition.push_back(0);
        out->drivesRotation.push_back(0);
        return bones.size() - 1;
    };
    for (const AnimatorControllerLayer& l : c.layers) {
        AnimatorCompiled::Layer cl;
        // An unknown name gives -1, which max turns into 0, so a missing or wrong default falls
        // back to the first state.
        cl.defaultState = l.defaultState.empty() ? 0 : std::max(0, l.StateIndex(l.defaultState));
        auto resolve = [&](const AnimatorStateTransition& t, std::vector<AnimatorTransition>& into) {
            AnimatorTransition ct{&t, l.StateIndex(t.destination), {}};
            if (ct.destination < 0) return; // reported by Validate
            // With neither a condition nor an exit time, the transition would fire on every
            // advance.
            if (t.conditions.empty() && !t.hasExitTime) return;
            for (const AnimatorCondition& cond : t.conditions) {
                int p = c.ParameterIndex(cond.parameter);
                // Returning here drops the whole transition, since it is stored only after its
                // last condition has resolved.
                if (p < 0) return; // a condition on nothing never holds
                bool trigger = c.parameters[static_cast<std::size_t>(p)].type == Type::Trigger;
                ct.conditions.push_back({cond.mode, p, cond.threshold, trigger});
            }
            into.push_back(std::move(ct));
        };
        for (const AnimatorStateTransition& t : l.anyStateTransitions)
            resolve(t, cl.any);
        for (const AnimatorState& s : l.states) {
            // Added before the clip check, so states without a clip keep their place and state
            // indexes stay aligned.
            cl.fromState.emplace_back();
            for (const AnimatorStateTransition& t : s.transitions)
                resolve(t, cl.fromState.back());
            if (!s.clip) continue;
            for (const BoneCurve& curve : s.clip->curves) {
                std::size_t b = boneIndex(curve.bone);
                if (!curve.position.empty()) out->drivesPosition[b] = 1;
                if (!curve.rotation.empty()) out->drivesRotation[b] = 1;
            }
        }
        out->layers.push_back(std::move(cl));
    }
    return out;
}

// Compiled forms are kept per controller object for as long as it lives.
std::shared_ptr<const AnimatorCompiled> compiledFor(const std::shared_ptr<const AnimatorController>& c) {
    static std::vector<
        std::pair<std::weak_ptr<const AnimatorController>, std::shared_ptr<const AnimatorCompiled>>>
        cache;
    // The cache holds controllers weakly, so it keeps none of them alive; entries of dead ones are
    // erased as the search passes them.
    for (auto it = cache.begin(); it != cache.end();) {
        auto live = it->first.lock();
        if (!live) {
            it = cache.erase(it);
            continue;
        }
        if (live == c) return it->second;
        ++it;
    }
    // The form is made once per controller object and not refreshed, so changes to a controller
    // after its first use would not show up here.
    auto made = compile(*c);
    cache.emplace_back(c, made);
    return made;
}

// The list belongs to one animator, so the same problem on two animators is reported once for
// each.
void warnOnce(std::vector<std::string>& warned, const std::string& key, const std::string& message) {
    if (std::find(warned.begin(), warned.end(), key) != warned.end()) return;
    warned.push_back(key);
    Log::Warning(message);
}

// Whether a state's normalised time reached a transition's exit time in this step.
bool exitReached(float exitTime, bool loop, float prev, float cur, bool fresh) {
    // Without looping this stays true after the exit time has passed, so a condition that comes to
    // hold later can still let the transition go.
    if (!loop) return cur >= exitTime;
    if (exitTime >= 1.f) return (fresh ? prev <= exitTime : prev < exitTime) && cur >= exitTime;
    // Below 1: some exitTime + k (k = 0, 1, ...) inside the step.
    float p = exitTime + std::max(0.f, std::ceil(prev - exitTime));
    // An exit time hit exactly at prev was counted by the previous step, so the next loop's is
    // wanted, unless the state has just begun. With exitTime 0.75, a step from 1.7 to 1.8 gives p
    // = 1.75 and fires; a step from 1.75 to 1.8 moves p on to 2.75 and does not.
    if (!fresh && p <= prev) p += 1.f;
    return p <= cur;
}

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // A due pose has to be written while the old controller and bindings still match. It also
    // clears the due flag, so the UpdatePose inside Rebind can't sample the new layers through the
    // old bindings.
    UpdatePose();
    controller_ = std::move(controller);
    compiled_.reset();
    if (controller_) {
        for (const std::string& problem : controller_->Validate())
            warnOnce(warned_, "validate:" + problem, "Animator on '" + name() + "': " + problem);
        compiled_ = compiledFor(controller_);
    }
    reset();
    // While disabled, binding waits for OnEnable, which calls Rebind itself.
    if (isActiveAndEnabled()) Rebind();
}

// Returns to the controller's starting point: parameters at their defaults, each layer with states
// at the beginning of its default state, and no fade running. Values set earlier are lost.
void Animator::reset() {
    params_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const AnimatorControllerParameter& p : controller_->parameters)
        params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (std::size_t l = 0; l < controller_->layers.size(); ++l) {
        LayerRun run;
        // The first layer is the base and gets full weight whatever its defaultWeight says, in
        // line with SetLayerWeight, which refuses to change it.
        run.weight = l == 0 ? 1.f : controller_->layers[l].defaultWeight;
        if (!controller_->layers[l].states.empty())
            startState(run, static_cast<int>(l), compiled_->layers[l].defaultState, 0.f);
        layers_.push_back(run);
    }
    // One empty buffer per layer, filled by freezeLayer when a fade is interrupted.
    frozen_.assign(layers_.size(), {});
}

// ---------------------------------------------------------------- parameters

int Animator::paramIndex(std::string_view name, Type type, const char* call) const {
    // Returns -1 without a controller, for an unknown name and for a call of the wrong type.
    // Setters then do nothing and getters return zero or false; the last two cases also log a
    // warning.
    if (!controller_) return -1;
    int i = controller_->ParameterIndex(name);
    if (i < 0) {
        warnOnce(warned_, "param:" + std::string(name),
                 "Animator on '" + this->name() + "': parameter '" + std::string(name) + "' does not exist");
        return -1;
    }
    Type actual = controller_->parameters[static_cast<std::size_t>(i)].type;
    if (actual != type) {
        // The key includes the call, so SetFloat and GetFloat on the same unsuitable parameter are
        // reported separately.
        warnOnce(warned_, std::string("type:") + call + std::string(name),
                 "Animator on '" + this->name() + "': " + call + " does not fit parameter '" +
                     std::string(name) + "'");
        return -1;
    }
    return i;
}

void Animator::SetFloat(std::string_view n, float v) {
    if (int i = paramIndex(n, Type::Float, "SetFloat"); i >= 0) params_[static_cast<std::size_t>(i)].f = v;
}
float Animator::GetFloat(std::string_view n) const {
    int i = paramIndex(n, Type::Float, "GetFloat");
    return i < 0 ? 0.f : params_[static_cast<std::size_t>(i)].f;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (int i = paramIndex(n, Type::Int, "SetInteger"); i >= 0) params_[static_cast<std::size_t>(i)].i = v;
}
int Animator::GetInteger(std::string_view n) const {
    int i = paramIndex(n, Type::Int, "GetInteger");
    return i < 0 ? 0 : params_[static_cast<std::size_t>(i)].i;
}
void Animator::SetBool(std::string_view n, bool v) {
    if (int i = paramIndex(n, Type::Bool, "SetBool"); i >= 0) params_[static_cast<std::size_t>(i)].b = v;
}
bool Animator::GetBool(std::string_view n) const {
    if (controller_) {
        int i = controller_->ParameterIndex(n);
        // A trigger reads as a bool: set until consumed.
        if (i >= 0 && controller_->parameters[static_cast<std::size_t>(i)].type == Type::Trigger)
            return params_[static_cast<std::size_t>(i)].b;
    }
    int i = paramIndex(n, Type::Bool, "GetBool");
    return i >= 0 && params_[static_cast<std::size_t>(i)].b;
}
// The flag stays up until a transition that tests it is taken, ResetTrigger clears it or the
// controller is set again. Setting it twice before that counts once.
void Animator::SetTrigger(std::string_view n) {
    if (int i = paramIndex(n, Type::Trigger, "SetTrigger"); i >= 0)
        params_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (int i = paramIndex(n, Type::Trigger, "ResetTrigger"); i >= 0)
        params_[static_cast<std::size_t>(i)].b = false;
}
bool Animator::HasParameter(std::string_view n) const {
    return controller_ && controller_->ParameterIndex(n) >= 0;
}

// ---------------------------------------------------------------- layers

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}
int Animator::GetLayerIndex(std::string_view layerName) const {
    return controller_ ? controller_->LayerIndex(layerName) : -1;
}
std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[static_cast<std::size_t>(layer)].name;
}
float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return; // the first layer always plays in full
    // The pose still owed belongs to the old weight, so it is written before the weight changes.
    UpdatePose();
    layers_[static_cast<std::size_t>(layer)].weight =
        std::isfinite(weight) ? std::clamp(weight, 0.f, 1.f) : 0.f;
}

// ---------------------------------------------------------------- states

int Animator::resolveLayer(std::string_view state, int layer, const char* call) const {
    // A negative layer means the first layer that has the state. A given layer has to contain it,
    // with no search elsewhere. On failure the result is -1 and callers leave the layer as it was.
    if (!controller_) {
        warnOnce(warned_, "nocontroller", "Animator on '" + name() + "': " + call + " without a controller");
        return -1;
    }
    if (layer < 0) {
        for (std::size_t l = 0; l < controller_->layers.size(); ++l)
            if (controller_->layers[l].StateIndex(state) >= 0) return static_cast<int>(l);
    } else if (layer < layerCount() &&
               controller_->layers[static_cast<std::size_t>(layer)].StateIndex(state) >= 0) {
        return layer;
    }
    Log::Warning("Animator on '" + name() + "': " + call + ": no state '" + std::string(state) + "'" +
                 (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
    return -1;
}

void Animator::startState(LayerRun& run, int layer, int state, float normalizedTime) {
    const AnimatorState& s =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    // Times are in loops of the state: 0.5 in a state 2 seconds long starts at 1 second, and 2.5
    // starts halfway through the third loop. Negative or non-finite input starts at 0.
    float t = std::isfinite(normalizedTime) ? std::max(0.f, normalizedTime) : 0.f;
    // The true marks the state as fresh, so events and exit times lying exactly on the starting
    // time still count in its first step.
    run.current = {state, t * s.length(), true};
    run.next = {};
    run.fading = false;
    run.frozenSource = false;
}

// Cuts to the state at once, dropping a running fade, and restarts it if it was already playing.
// The bones follow at a later advance, not during this call.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int l = resolveLayer(state, layer, "Play");
    if (l < 0) return;
    int s = controller_->layers[static_cast<std::size_t>(l)].StateIndex(state);
    UpdatePose();
    startState(layers_[static_cast<std::size_t>(l)], l, s, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedOffset) {
    int l = resolveLayer(state, layer, "CrossFade");
    if (l < 0) return;
    UpdatePose(); // a cross-fade starts from the bones as the last advance left them
    startFade(l, controller_->layers[static_cast<std::size_t>(l)].StateIndex(state), duration,
              normalizedOffset);
}

void Animator::startFade(int layer, int state, float duration, float normalizedOffset) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    // Written as a negation so that NaN lands here too, along with zero and negative durations.
    // These cut straight to the state, which also keeps sampleLayer from dividing by zero.
    if (!(duration > 0.f) || !std::isfinite(duration)) {
        startState(run, layer, state, normalizedOffset);
        return;
    }
    if (run.fading) {
        // Keep the pose reached so far as the source, so the blend never jumps.
        freezeLayer(layer);
        // The freeze has to come first, as it samples current and next as they stand. Interrupting
        // A to B at 40 percent with C freezes the mix of 60 percent A and 40 percent B; B then
        // becomes current and C next. B's clock and events run on, but the frozen pose is what C
        // fades in from.
        run.current = run.next;
        run.frozenSource = true;
    } else {
        run.frozenSource = false;
    }
    const AnimatorState& s =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    float off = std::isfinite(normalizedOffset) ? std::max(0.f, normalizedOffset) : 0.f;
    run.next = {state, off * s.length(), true};
    run.fading = true;
    run.fadeElapsed = 0.f;
    // Compared against elapsed animator time, so the duration is in seconds scaled by speed, not
    // in fractions of the state.
    run.fadeDuration = duration;
}

bool Animator::HasState(int layer, std::string_view state) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return false;
    return controller_->layers[static_cast<std::size_t>(layer)].StateIndex(state) >= 0;
}

float Animator::normalized(int layer, const Playing& p) const {
    if (p.state < 0) return 0.f;
    const AnimatorState& s =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
    // Not wrapped, so 2.25 means a quarter into the third loop.
    return p.time / s.length();
}

// During a fade this still describes the state being left; the target appears here once the fade
// has ended. A bad layer index gives a default info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const Playing& p = layers_[static_cast<std::size_t>(layer)].current;
    if (p.state < 0) return info;
    const AnimatorState& s =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
    info.name = s.name;
    info.normalizedTime = normalized(layer, p);
    info.length = s.length();
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount() || !layers_[static_cast<std::size_t>(layer)].fading) return info;
    const Playing& p = layers_[static_cast<std::size_t>(layer)].next;
    const AnimatorState& s =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
    info.name = s.name;
    info.normalizedTime = normalized(layer, p);
    info.length = s.length();
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].fading;
}

// ---------------------------------------------------------------- binding

void Animator::OnEnable() {
    Registered::OnEnable();
    Rebind();
    // Asking for the system makes sure the world has one. If it is created by this call, AddTo
    // picks up the animators already registered.
    world().GetSystem<AnimationSystem>();
}

void Animator::OnDisable() {
    // Settles a pose left due by culling before the animator leaves the registry, since its
    // advances stop after that.
    UpdatePose();
    Registered::OnDisable();
}

void Animator::Rebind() {
    // The owed pose goes out through the old slots, which are cleared just below.
    UpdatePose();
    poseDue_ = false;
    slots_.clear();
    bindings_.clear();
    masks_.clear();
    bound_ = false;
    if (!controller_ || !compiled_) return;
    // Name -> first transform of that name, depth first, this object included.
    std::unordered_map<std::string, Transform*> byName;
    std::function<void(Transform*)> walk = [&](Transform* t) {
        // emplace keeps the first entry, so of two objects sharing a name the one met first in the
        // walk is bound.
        byName.emplace(t->gameObject()->name(), t);
        for (Transform* c : t->children())
            if (c && !c->gameObject()->markedForDestroy()) walk(c);
    };
    walk(transform());

    const Compiled& c = *compiled_;
    std::vector<int> slotOfBone(c.bones.size(), -1);
    std::string missing;
    for (std::size_t b = 0; b < c.bones.size(); ++b) {
        auto it = byName.find(c.bones[b]);
        if (it == byName.end()) {
            missing += (missing.empty() ? "'" : ", '") + c.bones[b] + "'";
            continue;
        }
        Transform* t = it->second;
        Slot s;
        s.transform = Handle<Transform>(t);
        // Index in the upper 32 bits and generation in the lower, so a transform that reuses an
        // index gets a key of its own.
        uint64_t key = (uint64_t(t->Id().index) << 32) | t->Id().generation;
        // The rest pose is taken the first time this transform is bound and reused afterwards.
        // Reading it again on every Rebind would make whatever pose the animation had reached the
        // new rest.
        auto rest = restByBone_.find(key);
        if (rest == restByBone_.end())
            rest = restByBone_.emplace(key, BonePose{t->localPosition(), t->localRotation()}).first;
        s.rest = rest->second;
        s.position = c.drivesPosition[b] != 0;
        s.rotation = c.drivesRotation[b] != 0;
        slotOfBone[b] = static_cast<int>(slots_.size());
        slots_.push_back(s);
    }
    if (!missing.empty())
        warnOnce(warned_, "missing:" + missing,
                 "Animator on '" + name() + "': no bone " + missing + " under it; those curves are skipped");

    for (std::size_t l = 0; l < controller_->layers.size(); ++l) {
        const AnimatorControllerLayer& layer = controller_->layers[l];
        bindings_.emplace_back();
        for (const AnimatorState& s : layer.states) {
            // States without a clip get an empty list as well, so bindings can be reached by layer
            // and state index.
            bindings_.back().emplace_back();
            if (!s.clip) continue;
            for (const BoneCurve& curve : s.clip->curves) {
                auto b = std::find(c.bones.begin(), c.bones.end(), curve.bone) - c.bones.begin();
                int slot = slotOfBone[static_cast<std::size_t>(b)];
                // The two zeros are the key hints for rotation and position. Each binding has its
                // own, so two states playing the same clip don't disturb each other's search.
                if (slot >= 0) bindings_.back().back().push_back({&curve, slot, 0, 0});
            }
        }
        // No mask admits every slot. Otherwise only the named transforms and what lies below them
        // are admitted, and a mask whose names are all missing shuts the layer out completely.
        std::vector<uint8_t> mask(slots_.size(), layer.mask.empty() ? 1 : 0);
        for (const std::string& root : layer.mask) {
            auto it = byName.find(root);
            if (it == byName.end()) continue;
            for (std::size_t s = 0; s < slots_.size(); ++s)
                if (Transform* t = slots_[s].transform.Get();
                    t && (t == it->second || t->IsChildOf(it->second)))
                    mask[s] = 1;
        }
        masks_.push_back(std::move(mask));
    }
    pose_.resize(slots_.size());
    a_.resize(slots_.size());
    bound_ = true;
}

int Animator::boundBoneCount() const {
    return static_cast<int>(slots_.size());
}

// ---------------------------------------------------------------- advance

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    // All conditions must hold. An empty list holds too, which is how a transition with only an
    // exit time gets through.
    for (const AnimatorTransition::Condition& cond : t.conditions) {
        const ParamValue& v = params_[static_cast<std::size_t>(cond.parameter)];
        bool isInt = controller_->parameters[static_cast<std::size_t>(cond.parameter)].type == Type::Int;
        float num = isInt ? static_cast<float>(v.i) : v.f;
        switch (cond.mode) {
        case Mode::If:
            if (!v.b) return false;
            break;
        case Mode::IfNot:
            if (v.b) return false;
            break;
        case Mode::Greater:
            // The negated comparison makes a NaN parameter fail here, and likewise under Less.
            if (!(num > cond.threshold)) return false;
            break;
        case Mode::Less:
            if (!(num < cond.threshold)) return false;
            break;
        case Mode::Equals:
            // Equality compares the integer value with the rounded threshold, so a threshold of
            // 2.5 is met by 3.
            if (v.i != static_cast<int>(std::lround(cond.threshold))) return false;
            break;
        case Mode::NotEqual:
            if (v.i == static_cast<int>(std::lround(cond.threshold))) return false;
            break;
        }
    }
    return true;
}

// Called only once a transition is certain to be taken, so a failed attempt leaves the trigger for
// another one. Layers run in order and share the parameters, so a trigger used up on layer 0 is
// already gone for layer 1 in the same advance.
void Animator::consumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorTransition::Condition& cond : t.conditions)
        if (cond.trigger) params_[static_cast<std::size_t>(cond.parameter)].b = false;
}

// Moves one state's clock and collects the events it passed. The clock keeps growing across loops
// and is wrapped only when sampling. The result is the fresh flag as it was before this step,
// which the exit time check needs.
bool Animator::advancePlaying(int layer, Playing& p, float dt, float& prevNorm, float& curNorm) {
    const AnimatorState& s =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
    float len = s.length();
    // A negative state speed is treated as 0, so the state stands still and does not play
    // backwards.
    float step = dt * std::max(0.f, s.speed);
    float before = p.time;
    p.time += step;
    prevNorm = before / len;
    curNorm = p.time / len;
    bool fresh = p.fresh;
    if (fireEvents && s.clip && !s.clip->events.empty()) {
        const AnimationClip& clip = *s.clip;
        float order = static_cast<float>(fired_.size());
        // Spans normally leave out their lower end and include the upper, so an event on the
        // border between two steps fires once. Stepping 0 to 0.5 to 1 fires an event at 0.5 in the
        // first step only.
        auto span = [&](float lo, float hi, bool inclusive) {
            for (const AnimationEvent& e : clip.events)
                if ((inclusive ? e.time >= lo : e.time > lo) && e.time <= hi)
                    fired_.push_back({&e, &clip, order++});
        };
        if (!s.loop) {
            // A state that does not loop stops producing events once its clock has passed the end.
            if (before <= len) span(before, std::min(p.time, len), fresh);
        } else {
            // Walk the loops the step covered; a huge step replays at most a few loops.
            float lo = before - std::floor(before / len) * len;
            // A step that ends exactly on the loop's end leaves the events at time 0 unfired, so
            // the next step has to include them.
            bool inclusive = fresh || (lo == 0.f && before > 0.f); // landed on a loop's start last time
            float remaining = step;
            // With length 1, a step of 0.3 from 0.9 takes two passes: after 0.9 up to 1, then 0
            // through 0.2 with the 0 included.
            for (int guard = 0; guard < 4; ++guard) {
                if (lo + remaining < len) {
                    span(lo, lo + remaining, inclusive);
                    break;
                }
                span(lo, len, inclusive);
                remaining -= len - lo;
                lo = 0.f;
                inclusive = true;
                if (remaining <= 0.f) break;
            }
        }
    }
    p.fresh = false;
    return fresh;
}

// Starts at most one transition. Those from any state come first, then the current state's own, in
// list order, and the first whose tests pass wins.
bool Animator::tryTransitions(int layer, float prevNorm, float curNorm, bool fresh) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const AnimatorCompiled::Layer& cl = compiled_->layers[static_cast<std::size_t>(layer)];
    const AnimatorState& s = controller_->layers[static_cast<std::size_t>(layer)]
                                 .states[static_cast<std::size_t>(run.current.state)];
    auto attempt = [&](const AnimatorTransition& t, bool any) {
        // Without this check a condition that stays true would restart the destination again and
        // again.
        if (any && t.destination == run.current.state && !t.source->canTransitionToSelf) return false;
        if (t.source->hasExitTime && !exitReached(t.source->exitTime, s.loop, prevNorm, curNorm, fresh))
            return false;
        if (!conditionsHold(t)) return false;
        consumeTriggers(t);
        // The fade begins with nothing elapsed, so when it has a duration, the pose written in
        // this advance still shows the old state in full.
        startFade(layer, t.destination, t.source->duration, t.source->offset);
        return true;
    };
    for (const AnimatorTransition& t : cl.any)
        if (attempt(t, true)) return true;
    for (const AnimatorTransition& t : cl.fromState[static_cast<std::size_t>(run.current.state)])
        if (attempt(t, false)) return true;
    return false;
}

void Animator::sampleState(int layer, int state, float time, std::vector<BonePose>& into) const {
    if (state < 0) return;
    const AnimatorState& s =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    // Leaving the buffer untouched lets the pose below, or the rest pose, show through.
    if (!s.clip) return;
    const float len = s.clip->length;
    // The state's loop flag decides here, not the clip's. With length 2, time 5 samples at 1 when
    // looping and at 2 when not.
    float t = s.loop ? time - std::floor(time / len) * len : std::clamp(time, 0.f, len);
    for (const CurveBinding& b :
         bindings_[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)]) {
        BonePose& p = into[static_cast<std::size_t>(b.slot)];
        // Left unnormalised to save a square root per bone; BlendRotation or the transform brings
        // it to unit length later. The call also updates the binding's key hint, even though this
        // method is const.
        if (!b.curve->rotation.empty()) p.rotation = b.curve->SampleRotationUnnormalised(t, b.rotationKey);
        if (!b.curve->position.empty()) p.position = b.curve->SamplePosition(t, b.positionKey);
    }
}

// The layer's own pose laid over what `into` holds.
void Animator::sampleLayer(int layer, std::vector<BonePose>& into) const {
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (!run.fading) {
        sampleState(layer, run.current.state, run.current.time, into);
        return;
    }
    // Scratch buffers kept between frames, so a cross-fade allocates nothing.
    std::vector<BonePose>& src = fadeSource_;
    std::vector<BonePose>& dst = fadeDestination_;
    // Both sides start from the pose below, so a bone driven by only one of the two states fades
    // between that state's value and what lies underneath.
    src = into;
    dst = into;
    if (run.frozenSource) {
        const std::vector<BonePose>& f = frozen_[static_cast<std::size_t>(layer)];
        // A Rebind may have changed the number of slots since the freeze. A pose of the wrong size
        // is ignored and the pose below stands in as the source.
        if (f.size() == src.size()) src = f;
    } else {
        sampleState(layer, run.current.state, run.current.time, src);
    }
    sampleState(layer, run.next.state, run.next.time, dst);
    // With 0.1 of 0.4 seconds elapsed, the destination has a weight of 0.25. The duration is above
    // zero because startFade handles the rest.
    float w = std::clamp(run.fadeElapsed / run.fadeDuration, 0.f, 1.f);
    for (std::size_t i = 0; i < into.size(); ++i) {
        into[i].position = Vector3::LerpUnclamped(src[i].position, dst[i].position, w);
        into[i].rotation = BlendRotation(src[i].rotation, dst[i].rotation, w);
    }
}

void Animator::freezeLayer(int layer) {
    std::vector<BonePose> pose(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Transform* t = slots_[i].transform.Get();
        // Starting from the bones as they stand keeps those that neither state drives where they
        // are. A bone that no longer exists uses its rest pose.
        pose[i] = t ? BonePose{t->localPosition(), t->localRotation()} : slots_[i].rest;
    }
    sampleLayer(layer, pose);
    // Stored only at the end: if the interrupted fade already had a frozen source, sampleLayer was
    // still reading this very buffer.
    frozen_[static_cast<std::size_t>(layer)] = std::move(pose);
}

void Animator::Advance(float dt) {
    if (!ready() || !bound_) return;
    // A negative or non-finite step counts as zero, so the clocks can't run backwards or turn into
    // NaN.
    if (!std::isfinite(dt) || dt < 0.f) dt = 0.f;
    const float d = dt * (std::isfinite(speed) ? std::max(0.f, speed) : 0.f);
    const bool pose = cullingMode == AnimatorCullingMode::AlwaysAnimate;
    // Each bone resolved once for this advance (nothing before the write-back frees an object),
    // its pose called up from memory now so that it arrives while the clips are sampled.
    if (pose) {
        bones_.resize(slots_.size());
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Transform* t = slots_[i].transform.Get();
            bones_[i] = t;
            if (t) t->PrefetchPose();
        }
    }
    fired_.clear();
    for (int l = 0; l < layerCount(); ++l) {
        LayerRun& run = layers_[static_cast<std::size_t>(l)];
        if (run.current.state < 0) continue;
        float prev = 0.f, cur = 0.f;
        bool fresh = advancePlaying(l, run.current, d, prev, cur);
        if (run.fading) {
            float np, nc;
            // Both states run during a fade, so the events of the one being left keep firing until
            // the fade ends.
            advancePlaying(l, run.next, d, np, nc);
            run.fadeElapsed += d;
            if (run.fadeElapsed >= run.fadeDuration) {
                // The target has already been moved by the whole step, so no time is lost at the
                // handover.
                run.current = run.next;
                run.next = {};
                run.fading = false;
                run.frozenSource = false;
            }
            // No transition is tested during a fade, nor in the advance that ends it. A trigger
            // set meanwhile stays up until testing resumes.
            continue;
        }
        tryTransitions(l, prev, cur, fresh);
    }
    if (pose) {
        // Written before the events go out, so handlers see the bones in this frame's pose.
        writePose();
        bones_.clear();
    } else {
        poseDue_ = true;
    }
    // Has to stay last, because a handler may destroy this animator and no member could be touched
    // afterwards.
    if (!fired_.empty()) dispatchEvents();
}

// Writes a pose owed by culled advances. Several of them in a row cost one write, of the latest
// state. True means the pose was written out; without a due pose the call returns at once, so
// callers need not check first.
bool Animator::UpdatePose() {
    if (!poseDue_) return false;
    poseDue_ = false;
    if (!ready() || !bound_) return false;
    bones_.resize(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i)
        bones_[i] = slots_[i].transform.Get();
    writePose();
    bones_.clear();
    return true;
}

// The caller fills bones_ beforehand, one entry per slot, with null for a bone that is gone.
void Animator::writePose() {
    // Pose: rest, then each layer over it.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        pose_[i] = slots_[i].rest;
    for (int l = 0; l < layerCount(); ++l) {
        const LayerRun& run = layers_[static_cast<std::size_t>(l)];
        float w = l == 0 ? 1.f : run.weight;
        if (w <= 0.f || run.current.state < 0) continue;
        // A layer resting in a state without a clip passes the pose below it through.
        if (!run.fading && !controller_->layers[static_cast<std::size_t>(l)]
                                .states[static_cast<std::size_t>(run.current.state)]
                                .clip)
            continue;
        const std::vector<uint8_t>& mask = masks_[static_cast<std::size_t>(l)];
        bool whole = controller_->layers[static_cast<std::size_t>(l)].mask.empty();
        // At full weight and without a mask there is nothing to mix, so the layer is sampled
        // straight into the result and the copy is saved.
        if (w >= 1.f && whole) {
            sampleLayer(l, pose_);
            continue;
        }
        // The layer is sampled over a copy of the pose so far, then mixed in by weight: at 0.25 an
        // admitted bone goes a quarter of the way from the lower layers' pose to this one's.
        a_ = pose_;
        sampleLayer(l, a_);
        for (std::size_t i = 0; i < pose_.size(); ++i) {
            if (!mask[i]) continue;
            pose_[i].position = Vector3::LerpUnclamped(pose_[i].position, a_[i].position, w);
            pose_[i].rotation = BlendRotation(pose_[i].rotation, a_[i].rotation, w);
        }
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Transform* t = bones_[i];
        if (!t) continue;
        // A bone whose pose did not change since the last write, and that nobody moved since, is
        // left alone, so a still bone does not count as moved.
        Slot& s = slots_[i];
        if (s.rotation && !(s.written && pose_[i].rotation == s.lastPose.rotation &&
                            t->localRotation() == s.lastStored.rotation)) {
            t->SetLocalRotation(pose_[i].rotation);
            s.lastPose.rotation = pose_[i].rotation;
            // Read back because the transform may store something other than it was given, such as
            // a normalised rotation. Comparing with the raw pose instead could make a resting bone
            // look moved. If other code has moved the bone, the comparison fails and the animation
            // writes it again.
            s.lastStored.rotation = t->localRotation();
        }
        if (s.position && !(s.written && pose_[i].position == s.lastPose.position &&
                            t->localPosition() == s.lastStored.position)) {
            t->SetLocalPosition(pose_[i].position);
            s.lastPose.position = pose_[i].position;
            s.lastStored.position = t->localPosition();
        }
        s.written = true;
    }
}

void Animator::dispatchEvents() {
    std::vector<FiredEvent> events;
    // Taken out of the member so that a handler which advances this animator can't clear the list
    // being walked.
    events.swap(fired_);
    std::stable_sort(events.begin(), events.end(),
                     [](const FiredEvent& x, const FiredEvent& y) { return x.order < y.order; });
    Handle<Animator> self(this);
    GameObject* go = gameObject();
    // Gathered before the first call and held as handles, so handlers may add or destroy
    // components. One added now gets none of this batch.
    std::vector<Handle<Component>> receivers;
    for (const auto& c : go->components())
        if (dynamic_cast<AnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
    // The clips stay alive while their controller does; keep it for the calls.
    auto keep = controller_;
    for (const FiredEvent& f : events) {
        // A handler that destroys or disables the animator ends the batch; the events after it are
        // dropped.
        if (!self || !isActiveAndEnabled()) return;
        bool handled = false;
        for (const Handle<Component>& h : receivers) {
            Component* c = h.Get();
            if (!c || c->markedForDestroy() || !ComponentLifecycle::Receives(c)) continue;
            auto* r = dynamic_cast<AnimationEventReceiver*>(c);
            const std::string call = "animation event '" + f.event->functionName + "'";
            // The receive call stands before the "or", so each receiver gets the event even when
            // an earlier one has handled it. A delivery that returns false also counts as handled,
            // which holds back the warning below.
            if (!ComponentLifecycle::Deliver(
                    c, call, [&] { handled = r->ReceiveAnimationEvent(*f.event) || handled; }))
                handled = true;
            if (!self) return;
        }
        if (!handled) {
            // Shared by all animators, so a clip and event name pair is reported once per run,
            // naming the first object it happened on.
            static std::set<std::string> reported;
            std::string key = f.clip->name + "/" + f.event->functionName;
            if (reported.insert(key).second)
                Log::Warning("Animation event '" + f.event->functionName + "' of clip '" + f.clip->name +
                             "' has no receiver on '" + go->name() + "'");
        }
    }
}

} // namespace engine

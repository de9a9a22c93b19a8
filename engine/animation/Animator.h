#pragma once
// Plays an AnimatorController on the bones under its object.
//
// Frame: every enabled animator of a world advances once a frame in the animation system
// (AnimationSystem.h), right after the navigation agents and before routines resume, with the
// game's frame time times `speed`. Headless runs advance exactly as the window does.
//
// One advance, layer by layer:
//   1. The playing state's time moves on by dt times the state's speed (and, during a
//      cross-fade, the destination's too); a finished cross-fade makes the destination current.
//   2. When no cross-fade is running, the layer's any-state transitions and then the current
//      state's are tried in order; the first whose conditions all hold, and whose exit time (if
//      it has one) is reached, starts. The triggers it tests are consumed.
//   3. Events of the clips that played this frame are gathered: each event whose time lies in the
//      span the clip covered (the start of a freshly started state included), every loop counted.
//   Then the pose is blended: from the bones' rest pose, each layer in turn (the first at weight
//   1, the others at their weight, only on their mask's bones) lays its state over the result; a
//   cross-fade blends source and destination by elapsed / duration. Bones that no clip of the
//   controller moves are never written. Last, the gathered events are sent to the components of
//   this object that answer them (AnimationEventReceiver), in time order.
//
// Exit times: a state that does not loop reaches its exit time once its normalised time is at or
// past it, and stays there. A looping state reaches an exit time below 1 each time its normalised
// time passes exitTime + k (k = 0, 1, ...), one of 1 or more only when passing that value once.
//
// CrossFade(state, duration, layer, normalizedOffset): duration in seconds, the offset a
// fraction of the destination's length. Cross-fading while a cross-fade runs freezes the pose
// reached so far as the source. Play(state, layer, normalizedTime) switches at once.
// Layer -1 picks the first layer holding the state. GetCurrentAnimatorStateInfo reports the
// source of a running cross-fade, GetNextAnimatorStateInfo its destination.
//
// Bones are found by name under this object (the first match, depth first, inactive ones too)
// when the animator is enabled or Rebind() is called; a bone's rest pose is taken the first time
// it is bound. Disabling keeps states and parameter values; enabling again rebinds, so meshes
// swapped meanwhile are followed. A clip bone missing from the rig is skipped with one log line.
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registered.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Transform;
namespace detail {
struct AnimatorCompiled;
struct AnimatorTransition;
} // namespace detail

struct AnimatorStateInfo {
    std::string name;           // empty when the layer has no such state
    float normalizedTime = 0.f; // runs on past 1 (loops counted)
    float length = 0.f;         // seconds of the state's clip
    float speed = 1.f;
    bool loop = true;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

// AlwaysAnimate poses the bones at every advance. CullUpdateTransforms advances states, time,
// transitions and events every frame too, but leaves the bones until something needs them:
// drawing the figure or code about to read a bone calls UpdatePose, which writes the pose of
// the last advance, exactly what AlwaysAnimate would have written then.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms };

class Animator : public Registered<Animator> {
    ENGINE_TYPE(Animator)

public:
    Animator();
    ~Animator() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    float speed = 1.f;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    // Off for a figure that plays clips shared with others but wants none of their event calls.
    bool fireEvents = true;

    // Writes the pose of the last advance onto the bones when a culled advance left it out;
    // false when the bones already hold it.
    bool UpdatePose();
    bool poseDue() const { return poseDue_; }

    // Parameters. An unknown name or a call of the wrong type logs a warning once and does nothing.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Layers.
    int layerCount() const;
    int GetLayerIndex(std::string_view layerName) const;
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // States. An unknown state logs a warning and changes nothing.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.f);
    void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedOffset = 0.f);
    bool HasState(int layer, std::string_view state) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Finds the bones again by name under this object.
    void Rebind();
    int boundBoneCount() const;
    // The frame's advance (the animation system calls it; tests may too).
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    using Compiled = detail::AnimatorCompiled;
    struct Playing {
        int state = -1;
        float time = 0.f;  // clip seconds since the state began (not wrapped)
        bool fresh = true; // events at the start time still fire
    };
    struct LayerRun {
        Playing current;
        Playing next;
        bool fading = false;
        float fadeElapsed = 0.f, fadeDuration = 0.f;
        bool frozenSource = false; // an interrupted cross-fade: the source is the pose held below
        float weight = 1.f;
    };
    struct BonePose {
        Vector3 position;
        Quaternion rotation;
    };
    struct Slot {
        Handle<Transform> transform;
        BonePose rest;
        bool position = false, rotation = false; // some clip drives it
        bool written = false;
        BonePose lastPose, lastStored; // what the last write asked for, and what the bone then held
    };
    struct CurveBinding {
        const BoneCurve* curve;
        int slot;
        mutable uint32_t rotationKey = 0, positionKey = 0; // where the key search starts
    };
    struct FiredEvent {
        const AnimationEvent* event;
        const AnimationClip* clip;
        float order;
    };

    void reset();
    bool ready() const { return compiled_ != nullptr; }
    int paramIndex(std::string_view name, AnimatorControllerParameterType type, const char* call) const;
    int resolveLayer(std::string_view state, int layer, const char* call) const;
    void startState(LayerRun& run, int layer, int state, float normalizedTime);
    void startFade(int layer, int state, float duration, float normalizedOffset);
    float normalized(int layer, const Playing& p) const;
    bool advancePlaying(int layer, Playing& p, float dt, float& prevNorm, float& curNorm);
    bool tryTransitions(int layer, float prevNorm, float curNorm, bool fresh);
    bool conditionsHold(const detail::AnimatorTransition& t) const;
    void consumeTriggers(const detail::AnimatorTransition& t);
    void sampleState(int layer, int state, float time, std::vector<BonePose>& into) const;
    void sampleLayer(int layer, std::vector<BonePose>& into) const;
    void freezeLayer(int layer);
    void dispatchEvents();
    void writePose(); // the pose of the current states onto the resolved bones_

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const Compiled> compiled_;
    struct ParamValue {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    std::vector<ParamValue> params_;
    std::vector<LayerRun> layers_;
    std::vector<Slot> slots_;
    std::vector<std::vector<std::vector<CurveBinding>>> bindings_; // [layer][state]
    std::vector<std::vector<uint8_t>> masks_;                      // [layer][slot]
    std::vector<std::vector<BonePose>> frozen_;                    // [layer]
    std::unordered_map<uint64_t, BonePose> restByBone_;
    std::vector<BonePose> pose_, a_;
    std::vector<Transform*> bones_; // the slots' bones during one advance only
    mutable std::vector<BonePose> fadeSource_, fadeDestination_;
    std::vector<FiredEvent> fired_;
    mutable std::vector<std::string> warned_;
    bool bound_ = false;
    bool poseDue_ = false; // a culled advance left the bones behind
};

} // namespace engine

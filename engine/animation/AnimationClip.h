#pragma once
// Keyframe animation of a skeleton: per bone, a rotation curve and a position curve in the
// bone's local space, sampled with linear (rotation: normalised linear) blending between keys,
// and named events at clip times.
//
// A curve holds its keys in time order; before the first key it holds the first value, after
// the last the last value. A looping clip wraps its time into [0, length); a clip that does not
// loop clamps it to [0, length].
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A named call at a clip time, sent to the animated object's components by name.
struct AnimationEvent {
    float time = 0.f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.f;
    int intParameter = 0;
};

struct RotationKey {
    float time = 0.f;
    Quaternion value;
};
struct PositionKey {
    float time = 0.f;
    Vector3 value;
};

struct BoneCurve {
    std::string bone;
    std::vector<RotationKey> rotation; // empty: the clip leaves the bone's rotation alone
    std::vector<PositionKey> position; // empty: the clip leaves the bone's position alone

    Quaternion SampleRotation(float t) const;
    Vector3 SamplePosition(float t) const;
};

class AnimationClip {
public:
    std::string name;
    float length = 1.f; // seconds, above 0
    bool loop = true;   // the default for a state that plays it
    std::vector<BoneCurve> curves;
    std::vector<AnimationEvent> events; // in time order

    // Clip time for a time since the clip began: wrapped when looping, clamped otherwise.
    float WrapTime(float t) const;
    const BoneCurve* Curve(const std::string& bone) const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace engine

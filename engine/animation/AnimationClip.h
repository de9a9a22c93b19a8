#pragma once
// Keyframe animation of a skeleton: per bone, a rotation curve and a position curve in the
// bone's local space, sampled with linear (rotation: normalised linear) blending between keys,
// and named events at clip times.
//
// A curve holds its keys in time order; before the first key it holds the first value, after
// the last the last value. A looping clip wraps its time into [0, length); a clip that does not
// loop clamps it to [0, length].
#include "engine/core/Math.h"

#include <cmath>
#include <cstdint>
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
    // The same, starting the key search at `hint` (the key found last time), which they update:
    // playing forwards, the key is nearly always the same one or the next.
    Quaternion SampleRotation(float t, uint32_t& hint) const;
    // As SampleRotation with a hint, but not brought back to unit length (for callers that
    // normalise once at the end, as a transform does when it is written).
    Quaternion SampleRotationUnnormalised(float t, uint32_t& hint) const;
    Vector3 SamplePosition(float t, uint32_t& hint) const;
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

// Normalised linear blend of two rotations along the shorter arc; w is not clamped. Cheaper than
// a spherical blend and close to it for the small steps between keys and poses.
inline Quaternion BlendRotation(const Quaternion& a, Quaternion b, float w) {
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.f) b = {-b.x, -b.y, -b.z, -b.w};
    Quaternion q{a.x + (b.x - a.x) * w, a.y + (b.y - a.y) * w, a.z + (b.z - a.z) * w, a.w + (b.w - a.w) * w};
    float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (n < 1e-12f) return a;
    float inv = 1.f / std::sqrt(n);
    return {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
}

namespace detail {

// Index of the last key at or before t (0 when t is before the first), walking from the hint (the
// key found last time, which it updates), and the blend to the next. Inline: the animators sample
// every driven bone every frame.
template <class Key>
inline std::size_t findKeyFrom(const std::vector<Key>& keys, float t, float& blend, uint32_t& hint) {
    blend = 0.f;
    const std::size_t n = keys.size();
    if (n == 1 || t <= keys.front().time) return hint = 0;
    if (t >= keys.back().time) return hint = static_cast<uint32_t>(n - 1);
    std::size_t i = hint < n - 1 && keys[hint].time <= t ? hint : 0;
    while (i + 1 < n - 1 && keys[i + 1].time <= t)
        ++i;
    hint = static_cast<uint32_t>(i);
    float span = keys[i + 1].time - keys[i].time;
    blend = span > 0.f ? (t - keys[i].time) / span : 0.f;
    return i;
}

} // namespace detail

inline Quaternion BoneCurve::SampleRotationUnnormalised(float t, uint32_t& hint) const {
    if (rotation.empty()) return {};
    float w;
    std::size_t i = detail::findKeyFrom(rotation, t, w, hint);
    const Quaternion& a = rotation[i].value;
    if (w <= 0.f || i + 1 >= rotation.size()) return a;
    Quaternion b = rotation[i + 1].value;
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.f) b = {-b.x, -b.y, -b.z, -b.w};
    return {a.x + (b.x - a.x) * w, a.y + (b.y - a.y) * w, a.z + (b.z - a.z) * w, a.w + (b.w - a.w) * w};
}

inline Vector3 BoneCurve::SamplePosition(float t, uint32_t& hint) const {
    if (position.empty()) return {};
    float b;
    std::size_t i = detail::findKeyFrom(position, t, b, hint);
    if (b <= 0.f || i + 1 >= position.size()) return position[i].value;
    return Vector3::LerpUnclamped(position[i].value, position[i + 1].value, b);
}

} // namespace engine

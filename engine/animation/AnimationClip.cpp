/*
 * Samples bone curves at a clip time and maps running time onto a clip's length. The samplers find
 * the key at or before the time, by binary search or from a caller's hint, and blend towards the
 * next one.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Index of the last key at or before t (0 when t is before the first), and the blend to the next.
template <class Key> std::size_t findKey(const std::vector<Key>& keys, float t, float& blend) {
    blend = 0.f;
    if (t <= keys.front().time) return 0;
    if (t >= keys.back().time) return keys.size() - 1;
    // With keys at 0, 1 and 3 and t = 2, the search stops at key 2, so i is 1 and the blend 0.5.
    // Of keys sharing a time, the last one wins.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    std::size_t i = static_cast<std::size_t>(it - keys.begin()) - 1;
    float span = keys[i + 1].time - keys[i].time;
    blend = span > 0.f ? (t - keys[i].time) / span : 0.f;
    return i;
}

} // namespace

Quaternion BoneCurve::SampleRotation(float t, uint32_t& hint) const {
    if (rotation.empty()) return {};
    float b;
    std::size_t i = detail::findKeyFrom(rotation, t, b, hint);
    if (b <= 0.f || i + 1 >= rotation.size()) return rotation[i].value;
    return BlendRotation(rotation[i].value, rotation[i + 1].value, b);
}

Quaternion BoneCurve::SampleRotation(float t) const {
    if (rotation.empty()) return {};
    float b;
    std::size_t i = findKey(rotation, t, b);
    if (b <= 0.f || i + 1 >= rotation.size()) return rotation[i].value;
    return BlendRotation(rotation[i].value, rotation[i + 1].value, b);
}

Vector3 BoneCurve::SamplePosition(float t) const {
    if (position.empty()) return {};
    float b;
    std::size_t i = findKey(position, t, b);
    if (b <= 0.f || i + 1 >= position.size()) return position[i].value;
    return Vector3::LerpUnclamped(position[i].value, position[i + 1].value, b);
}

float AnimationClip::WrapTime(float t) const {
    if (!(length > 0.f)) return 0.f;
    if (!loop) return std::clamp(t, 0.f, length);
    float w = std::fmod(t, length);
    // For length 2, -0.5 becomes 1.5. A tiny negative can round up to length itself, which the
    // next line turns into 0.
    if (w < 0.f) w += length;
    return w >= length ? 0.f : w;
}

const BoneCurve* AnimationClip::Curve(const std::string& bone) const {
    for (const BoneCurve& c : curves)
        if (c.bone == bone) return &c;
    return nullptr;
}

} // namespace engine

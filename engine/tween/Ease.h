#pragma once
// Penner easing curves on normalised time: Evaluate(ease, t) for t in [0, 1] is 0 at t = 0
// and 1 at t = 1 exactly (t outside is clamped); back and elastic overshoot in between.
//
// The curves are written here rather than taken from tweeny: tweeny's exponential curves miss
// 0 and 1 at the ends by 2^-10, and it eases values between a start and an end rather than
// time, so every call would go through its templated value form. The tween manager only
// needs the time mapping.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {
float Evaluate(Ease ease, float t);
const char* Name(Ease ease);
} // namespace Easing

} // namespace engine

#pragma once
// What a fade or tint tween drives. Drawable components (images, texts, canvas groups,
// sprites) implement these beside Component, so tweens can fade them without the tween layer
// knowing the UI toolkit or the renderer.
#include "engine/core/Math.h"

namespace engine {

class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float tweenAlpha() const = 0;
    virtual void SetTweenAlpha(float alpha) = 0;
};

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color tweenColor() const = 0;
    virtual void SetTweenColor(Color color) = 0;
};

} // namespace engine

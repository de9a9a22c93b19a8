#pragma once
// Things that draw: the Graphic base (colour, raycast target), Image, and RectMask2D, which
// clips its subtree to its rect for drawing and for clicks.
#include "engine/tween/TweenTargets.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiBehaviour.h"

#include <string>

namespace engine::ui {

// A graphic takes clicks over its whole rect when raycastTarget is set, whatever its colour's
// alpha (a clear image is a valid click area), while its component is enabled and its
// object active in the hierarchy.
class Graphic : public UiBehaviour, public AlphaTarget, public ColorTarget {
    ENGINE_TYPE(Graphic)

public:
    Color color = Color::white();
    bool raycastTarget = true;

    float tweenAlpha() const override { return color.a; }
    void SetTweenAlpha(float a) override { color.a = a; }
    Color tweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }

    bool Raycast(Vector2 screen) const;
    // The same with the node's screen rect already known (walks down the tree know it).
    virtual bool Raycast(Vector2 screen, const Rect& screenRect) const { return screenRect.Contains(screen); }
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A picture named by its sprite (an asset name; empty draws a plain rectangle of the colour).
// Images give no layout sizes: the toolkit knows no sprite sizes.
class Image : public Graphic {
    ENGINE_TYPE(Image)

public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    // Pictures take no part in layout.
    bool AddLayoutInputs(LayoutInputs&) const override { return !IsLayoutElement(); }

private:
    float fillAmount_ = 1.f;
};

class RectMask2D : public UiBehaviour {
    ENGINE_TYPE(RectMask2D)
};

} // namespace engine::ui

#pragma once
// Scales its node down, about its pivot, just enough that `content` (a child, placed anywhere
// in it) lies inside the node's own rect with `margin` canvas units to spare; never up. Put on
// a node stretched over the canvas, it keeps a window larger than a small or narrow screen
// whole on it. It reads the content's own size and place, not its scale, so a tween on the
// content's scale does not move it. Applied when enabled and by the layout pass, as a self
// controller, so a resized screen is fitted in the same pass that fits the canvas to it.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class ShrinkToFit : public UiBehaviour {
    ENGINE_TYPE(ShrinkToFit)

public:
    Handle<RectTransform> content;
    float margin = 8.f;

    // The scale that fits now (1 when it fits as it is, or without content).
    float FitScale() const;
    void Apply();

    void OnEnable() override { Apply(); }
    bool IsLayoutSelfController() const override { return true; }
    void SetLayout(int axis) override {
        if (axis == 0) Apply();
    }
    bool AddLayoutInputs(LayoutInputs& out) const override {
        out.Add(margin);
        return true;
    }
};

} // namespace engine::ui

#pragma once
// Automatic layout: layout groups place their children, content-size fitters size their own
// rect, layout elements override the sizes a node reports.
//
// A layout pass over a subtree runs, for the horizontal axis and then for the vertical one:
// (1) children before parents, every node gathers its min, preferred and flexible sizes from
// its layout elements (texts, groups, layout elements); (2) parents before children, the
// fitter of a node sets its size, then its group places and sizes its children. Heights are
// thus gathered after widths are final, so wrapped text reports the height for its width.
// The UI system runs a pass over a root canvas in the frame's late update (after the
// components' LateUpdate, before drawing) and before the frame's pointer input is routed, when
// anything the pass reads has changed since the canvas last settled (UiSystem::UpdateLayout);
// LayoutRebuilder::ForceRebuildLayoutImmediate runs one at once.
//
// Only children active in the hierarchy take part; a disabled group, fitter or element does
// nothing (a node without an enabled layout element reports 0 for min and preferred sizes).
// Groups place children by anchoring them to the group's top-left corner.
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

#include <vector>

namespace engine::ui {

// Overrides the sizes its node reports (a value below 0 has no say), or takes the node out of
// its parent's layout.
class LayoutElement : public UiBehaviour {
    ENGINE_TYPE(LayoutElement)

public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int priority = 1;

    bool IsLayoutElement() const override { return true; }
    float minSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float flexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return priority; }
    bool IgnoresLayout() const override { return ignoreLayout; }
    bool AddLayoutInputs(LayoutInputs& out) const override;
};

class LayoutGroup : public UiBehaviour {
    ENGINE_TYPE(LayoutGroup)

public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    bool IsLayoutElement() const override { return true; }
    bool IsLayoutGroup() const override { return true; }
    float minSize(int axis) const override { return total_.min[axis]; }
    float preferredSize(int axis) const override { return total_.preferred[axis]; }
    float flexibleSize(int axis) const override { return total_.flexible[axis]; }

    // The children that take part: active, and not ignoring layout.
    std::vector<RectTransform*> LayoutChildren() const;
    bool AddLayoutInputs(LayoutInputs& out) const override;

protected:
    // Where a block of `size` (without padding) starts on an axis, from the left or top edge.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors a child to the top-left corner and puts it at `pos` from the edge (x: from the
    // left, y: down from the top); size < 0 keeps its size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1.f);
    void SetTotals(int axis, float min, float preferred, float flexible);

private:
    RectTransform::LayoutSizes total_;
};

// Children in a row (horizontal) or a column (vertical), `spacing` apart.
// childControlWidth/Height: the group sets the children's sizes from their layout sizes (else
// they keep their own). childForceExpandWidth/Height: children share spare room as if they
// were flexible. Defaults: no control, no expansion.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(HorizontalOrVerticalLayoutGroup)

public:
    float spacing = 0.f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    bool AddLayoutInputs(LayoutInputs& out) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void childSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE(HorizontalLayoutGroup)

public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE(VerticalLayoutGroup)

public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of cellSize, filled row by row (startAxis Horizontal) or column by column,
// from the start corner. Constraint: Flexible fits as many columns as the width allows
// (preferred width: the columns of a square-ish grid, ceil(sqrt(n))); FixedColumnCount and
// FixedRowCount fix one count to constraintCount. Children always take the cell size.
class GridLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(GridLayoutGroup)

public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    bool AddLayoutInputs(LayoutInputs& out) const override;

    // Columns and rows for n children at the current width.
    void GridShape(int n, int& columns, int& rows) const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sets its own rect's size, per axis, to the min or preferred size of its node. With
// widthWithinParent, the fitted width is at most the parent's: a text that would grow wider
// than its parent wraps instead (the height is then fitted to the wrapped lines).
class ContentSizeFitter : public UiBehaviour {
    ENGINE_TYPE(ContentSizeFitter)

public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    bool widthWithinParent = false;

    bool IsLayoutSelfController() const override { return true; }
    void SetLayout(int axis) override;
    bool AddLayoutInputs(LayoutInputs& out) const override;
};

struct LayoutUtility {
    // The sizes a node reports, from its enabled layout elements (gathered by the last pass).
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    // Asks a node's layout elements directly (used by the pass).
    static void Gather(RectTransform* rect, int axis);
};

struct LayoutRebuilder {
    // Lays out the subtree of `rect` now (and fits a root canvas to the screen first).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

} // namespace engine::ui

/*
 * Lays out a tree of rects one axis at a time, x before y. For each axis, sizes are gathered from
 * the leaves up and cached on each rect, then rects are set from the root down, with each group
 * placing its children in its own settled size. Transforms are written once, after both axes.
 * Horizontal, vertical and grid groups and the size fitter take part through the same two steps,
 * CalculateLayoutInput and SetLayout, and depend on that order.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {

namespace {

// The highest priority wins, and the larger value on a tie: 50 at priority 1 beats 80 at priority
// 0, but at equal priority 80 wins. A negative value means the element has no say, so a lower
// priority can still supply one. With no value at all the result is 0.
template <class Get> float property(const RectTransform* rect, Get get) {
    float best = 0.f;
    int bestPriority = INT_MIN;
    for (uint16_t i : rect->parts().ui) {
        const UiBehaviour* e = rect->partAt(i);
        if (!e->enabled() || !e->IsLayoutElement()) continue;
        float v = get(e);
        if (v < 0) continue;
        int p = e->layoutPriority();
        if (p > bestPriority || (p == bestPriority && v > best)) {
            best = v;
            bestPriority = p;
        }
    }
    return best;
}

template <class F> void forLayoutComponents(RectTransform* rect, F&& fn) {
    for (uint16_t i : rect->parts().ui)
        if (UiBehaviour* e = rect->partAt(i); e->enabled()) fn(e);
}

// Skipping a child skips its whole subtree, both for inactive objects and for those without a
// RectTransform.
template <class F> void forActiveChildren(RectTransform* rect, F&& fn) {
    for (Transform* t : rect->transform()->children()) {
        GameObject* g = t->gameObject();
        if (!g->activeInHierarchy()) continue;
        if (RectTransform* r = RectTransform::Of(g)) fn(r);
    }
}

void gatherTree(RectTransform* rect, int axis) {
    // Children first: a group's own sizes are summed from the sizes cached on its children.
    forActiveChildren(rect, [&](RectTransform* child) { gatherTree(child, axis); });
    LayoutUtility::Gather(rect, axis);
}

void setTree(RectTransform* rect, int axis) {
    // Components that size their own rect run before groups, since a group divides up the rect's
    // size. The children come last, once their parent has placed them.
    forLayoutComponents(rect, [&](UiBehaviour* e) {
        if (e->IsLayoutSelfController()) e->SetLayout(axis);
    });
    forLayoutComponents(rect, [&](UiBehaviour* e) {
        if (e->IsLayoutGroup()) e->SetLayout(axis);
    });
    forActiveChildren(rect, [&](RectTransform* child) { setTree(child, axis); });
}

void writeTree(RectTransform* rect, const Rect& parentSpace) {
    // The parent is written before its children, whose space is the parent's finished rect.
    rect->WriteTransform(parentSpace);
    Rect own = rect->rect();
    forActiveChildren(rect, [&](RectTransform* child) { writeTree(child, own); });
}

// Rounds up for positive counts: 7 items in lines of 3 need (7 + 2) / 3 = 3 lines. A divisor of
// zero or less gives 0.
int ceilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

// Gaps lie only between cells: 3 cells of 100 with spacing 10 span 320. No cells take no space,
// not a negative gap.
float span(int count, float cell, float spacing) {
    return count > 0 ? count * cell + (count - 1) * spacing : 0.f;
}

} // namespace

// ---------------------------------------------------------------- utility and rebuild

void LayoutUtility::Gather(RectTransform* rect, int axis) {
    // Must come before the reads below, which pick up what the components work out here.
    forLayoutComponents(rect, [&](UiBehaviour* e) {
        if (e->IsLayoutElement()) e->CalculateLayoutInput(axis);
    });
    auto& sizes = rect->mutableLayoutSizes();
    float min = property(rect, [&](const UiBehaviour* e) { return e->minSize(axis); });
    float preferred = property(rect, [&](const UiBehaviour* e) { return e->preferredSize(axis); });
    sizes.min[axis] = min;
    // Keeps preferred at or above min, even when the two come from different components.
    sizes.preferred[axis] = std::max(min, preferred);
    sizes.flexible[axis] = property(rect, [&](const UiBehaviour* e) { return e->flexibleSize(axis); });
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return rect->layoutSizes().min[axis];
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return rect->layoutSizes().preferred[axis];
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return rect->layoutSizes().flexible[axis];
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    // The screen fit has to come first, as everything below is measured from the root's rect.
    if (rect->isRootCanvas()) rect->canvasHere()->ApplyScreen();
    // The second gather runs after the widths are set, so heights may depend on them; a flexible
    // grid counts its columns from its width to find its rows.
    for (int axis = 0; axis < 2; ++axis) {
        gatherTree(rect, axis);
        setTree(rect, axis);
    }
    writeTree(rect, rect->parentSpaceRect());
}

// ---------------------------------------------------------------- layout inputs

bool LayoutElement::AddLayoutInputs(LayoutInputs& out) const {
    out.Add(ignoreLayout);
    for (float v : {minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight})
        out.Add(v);
    out.Add(priority);
    return true;
}

bool LayoutGroup::AddLayoutInputs(LayoutInputs& out) const {
    for (float v : {padding.left, padding.right, padding.top, padding.bottom})
        out.Add(v);
    out.Add(static_cast<int>(childAlignment));
    return true;
}

bool HorizontalOrVerticalLayoutGroup::AddLayoutInputs(LayoutInputs& out) const {
    LayoutGroup::AddLayoutInputs(out);
    out.Add(spacing);
    // One bit per flag, so each combination gives its own number: controlled width with expanded
    // height is 1 + 8 = 9.
    out.Add((childControlWidth ? 1u : 0u) | (childControlHeight ? 2u : 0u) |
            (childForceExpandWidth ? 4u : 0u) | (childForceExpandHeight ? 8u : 0u));
    return true;
}

bool GridLayoutGroup::AddLayoutInputs(LayoutInputs& out) const {
    LayoutGroup::AddLayoutInputs(out);
    out.Add(cellSize);
    out.Add(spacing);
    out.Add(static_cast<int>(startCorner));
    out.Add(static_cast<int>(startAxis));
    out.Add(static_cast<int>(constraint));
    out.Add(constraintCount);
    return true;
}

bool ContentSizeFitter::AddLayoutInputs(LayoutInputs& out) const {
    out.Add(static_cast<int>(horizontalFit));
    out.Add(static_cast<int>(verticalFit));
    out.Add(widthWithinParent ? 1 : 0);
    return true;
}

// ---------------------------------------------------------------- groups

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        GameObject* g = t->gameObject();
        if (!g->activeInHierarchy()) continue;
        RectTransform* r = RectTransform::Of(g);
        if (!r) continue;
        // One enabled component that ignores layout is enough to leave the child out; a disabled
        // one has no say.
        bool ignored = false;
        for (uint16_t i : r->parts().ui)
            if (const UiBehaviour* e = r->partAt(i); e->enabled() && e->IgnoresLayout()) ignored = true;
        if (!ignored) out.push_back(r);
    }
    return out;
}

// Shares out the spare room by alignment. In a rect of 200 with padding 10 on both sides, content
// of 100 needs 120; at alignment 0.5 it starts at 10 + 80 * 0.5 = 50. Content too big for the rect
// makes the spare room negative and shifts the start back.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + padding.total(axis);
    float available = rectTransform()->rect().size(axis);
    return padding.start(axis) + (available - required) * AlignmentOnAxis(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // A negative size means keep the child's current one and only move it.
    if (size < 0) size = child->rect().size(axis);
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, pos, size);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    total_.min[axis] = min;
    total_.preferred[axis] = std::max(min, preferred);
    total_.flexible[axis] = flexible;
}

void HorizontalOrVerticalLayoutGroup::childSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        // An uncontrolled child counts at its current size as both min and preferred, so squeezing
        // the group cannot shrink its slot.
        min = preferred = child->rect().size(axis);
        flexible = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Expanding gives the child at least one share of the surplus, and keeps a larger share it
    // already has.
    if (expand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    // True on the axis the children are lined up on: x for a horizontal group, y for a vertical
    // one.
    const bool alongChildren = (axis == 1) == vertical_;
    const float pad = padding.total(axis);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0.f;
    bool first = true;
    for (RectTransform* child : LayoutChildren()) {
        float min, preferred, flexible;
        childSizes(child, axis, min, preferred, flexible);
        // Along the line sizes add up; across it the largest counts. Children preferring 100 and
        // 50, with spacing 10 and total padding 20, give 180 along and 120 across.
        if (alongChildren) {
            float gap = first ? 0.f : spacing;
            totalMin += min + gap;
            totalPreferred += preferred + gap;
            totalFlexible += flexible;
        } else {
            totalMin = std::max(totalMin, min + pad);
            totalPreferred = std::max(totalPreferred, preferred + pad);
            totalFlexible = std::max(totalFlexible, flexible);
        }
        first = false;
    }
    SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const bool alongChildren = (axis == 1) == vertical_;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(childAlignment, axis);
    const float size = rectTransform()->rect().size(axis);
    auto children = LayoutChildren();

    if (!alongChildren) {
        const float inner = size - padding.total(axis);
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            childSizes(child, axis, min, preferred, flexible);
            // A flexible child fills the inner space, others stop at their preferred size, and
            // neither goes below min. With inner 180, min 50 and preferred 100, the result is 180
            // or 100.
            float required = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within the slot it would have filled.
                float offset = (required - child->rect().size(axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offset);
            }
        }
        return;
    }

    const float totalMin = minSize(axis), totalPreferred = preferredSize(axis),
                totalFlexible = flexibleSize(axis);
    float pos = padding.start(axis);
    float perFlexible = 0.f;
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the whole line moves by the alignment. StartOffset adds
        // the padding itself, so it is taken out of the total first. Otherwise the surplus is
        // split by weight: 100 left over for weights 1 and 3 adds 25 and 75.
        if (totalFlexible <= 0)
            pos = StartOffset(axis, totalPreferred - padding.total(axis));
        else
            perFlexible = surplus / totalFlexible;
    }
    float minToPreferred = 0.f;
    // Tells how far children grow from min to preferred: size 150 between totals of 100 and 200
    // gives 0.5. Below the total min it stays 0, so children keep their min and run over the edge.
    // The test avoids dividing by zero.
    if (totalMin != totalPreferred)
        minToPreferred = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        childSizes(child, axis, min, preferred, flexible);
        float childSize = Mathf::LerpUnclamped(min, preferred, minToPreferred) + flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offset = (childSize - child->rect().size(axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offset);
        }
        // Moves on by the slot, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        pos += childSize + spacing;
    }
}

// ---------------------------------------------------------------- grid

void GridLayoutGroup::GridShape(int n, int& columns, int& rows) const {
    const int count = std::max(1, constraintCount);
    Rect r = rectTransform()->rect();
    auto fit = [&](int axis) {
        float cell = AxisValue(cellSize, axis), gap = AxisValue(spacing, axis);
        // The added gap makes up for the last cell having none after it: 320 wide with cells of
        // 100 and gaps of 10 gives 330 / 110 = 3 columns. The small extra keeps a rounding error
        // from losing an exact fit.
        float room = r.size(axis) - padding.total(axis) + gap + 0.001f;
        // At least one line, even when the rect is too small or cell and gap come to nothing.
        return cell + gap > 0 ? std::max(1, static_cast<int>(std::floor(room / (cell + gap)))) : 1;
    };
    switch (constraint) {
    case Constraint::FixedColumnCount:
        columns = count;
        rows = std::max(1, ceilDiv(n, columns));
        break;
    case Constraint::FixedRowCount:
        rows = count;
        columns = std::max(1, ceilDiv(n, rows));
        break;
    case Constraint::Flexible:
        if (startAxis == Axis::Horizontal) {
            columns = fit(0);
            rows = std::max(1, ceilDiv(n, columns));
        } else {
            rows = fit(1);
            columns = std::max(1, ceilDiv(n, rows));
        }
        break;
    }
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int n = static_cast<int>(LayoutChildren().size());
    const int count = std::max(1, constraintCount);
    const float cell = AxisValue(cellSize, axis), gap = AxisValue(spacing, axis), pad = padding.total(axis);
    int minCount = 0, preferredCount = 0;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCount = preferredCount = count;
        } else if (constraint == Constraint::FixedRowCount) {
            minCount = preferredCount = ceilDiv(n, count);
        } else {
            // The width is not settled yet, so min asks for a single column and preferred for a
            // roughly square grid: 10 children ask for 4 columns.
            minCount = n > 0 ? 1 : 0;
            preferredCount = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        int columns = 0, rows = 0;
        // Relies on the x pass being done, as the flexible shape reads the rect's width.
        GridShape(n, columns, rows);
        minCount = preferredCount =
            n > 0 ? (constraint == Constraint::FixedRowCount ? count : ceilDiv(n, columns)) : 0;
    }
    SetTotals(axis, pad + span(minCount, cell, gap), pad + span(preferredCount, cell, gap), 0.f);
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 0, rows = 0;
    GridShape(n, columns, rows);
    const bool byRows = startAxis == Axis::Horizontal;
    const int perLine = byRows ? columns : rows;
    // Counts the lines really filled, so that alignment and flipping work on the cells in use: 2
    // children in a 5-column grid take up 2 columns.
    const int usedColumns = byRows ? std::min(columns, n) : ceilDiv(n, rows);
    const int usedRows = byRows ? ceilDiv(n, columns) : std::min(rows, n);
    const int used = axis == 0 ? usedColumns : usedRows;
    const float cell = AxisValue(cellSize, axis), gap = AxisValue(spacing, axis);
    const float start = StartOffset(axis, span(used, cell, gap));
    const int corner = static_cast<int>(startCorner);
    // Odd corner values fill from the far side in x, and values 2 and 3 do so in y.
    const bool flip = axis == 0 ? (corner % 2) == 1 : (corner / 2) == 1;
    for (int i = 0; i < n; ++i) {
        // With 3 per line, child 5 lands in column 2, row 1 when filling by rows, and in column 1,
        // row 2 when filling by columns.
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        int at = axis == 0 ? column : row;
        // Mirrors the index within the used cells: of 3, index 0 becomes 2.
        if (flip) at = used - 1 - at;
        SetChildAlongAxis(children[static_cast<std::size_t>(i)], axis, start + (cell + gap) * at, cell);
    }
}

// ---------------------------------------------------------------- fitter

void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Reads the sizes cached by this axis's gather, so that has to run first.
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                         : LayoutUtility::GetPreferredSize(rt, axis);
    // The parent's width is already set, since setting goes from the top down: a preferred 500
    // inside a parent of 300 becomes 300. Height has no such cap.
    if (widthWithinParent && axis == 0)
        if (RectTransform* parent = rt->parentRectTransform()) size = std::min(size, parent->rect().width);
    rt->SetSizeWithCurrentAnchors(static_cast<Axis>(axis), size);
}

} // namespace engine::ui

#pragma once
// A scroll view: a content rect moved inside a viewport by drags, the wheel or code.
//
// Normalized positions run from 0 to 1 on each axis: horizontal 0 shows the content's left
// edge, vertical 0 its bottom edge and 1 its top edge. On an axis where the content is no
// larger than the viewport the position reads 0 and does not move. Movement is clamped: the
// content never leaves the viewport's edges. A drag that starts on a button inside the view
// scrolls once it has moved past the drag threshold, and the button's click is cancelled.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ScrollRect : public UiBehaviour {
    ENGINE_TYPE(ScrollRect)

public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport; // empty: the scroll view's own rect
    bool horizontal = true;
    bool vertical = true;
    // Canvas units moved per wheel step.
    float scrollSensitivity = 20.f;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { setAxis(0, v, true); }
    void SetVerticalNormalizedPosition(float v) { setAxis(1, v, true); }
    // Moves the content by a screen-space amount on the enabled axes, clamped.
    void ScrollBy(Vector2 screenDelta);

    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& e) override { ScrollBy(e.delta); }
    void OnScroll(Vector2 delta) override;

private:
    RectTransform* view() const;
    float axisPosition(int axis) const;
    void setAxis(int axis, float v, bool notify);
};

} // namespace engine::ui

/*
 * Scrolls by changing the content's anchored position, while the measuring is done on screen
 * rects, so the scroll position is not stored but read back from the two rects. Wheel steps and
 * drags go through ScrollBy, which turns a screen offset into a normalized target and hands it to
 * setAxis, where the content is actually moved. Callers that move both axes pass notify as false
 * and invoke onValueChanged themselves, once, after comparing positions.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

namespace engine::ui {

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.Get()) return v;
    return rectTransform();
}

float ScrollRect::axisPosition(int axis) const {
    RectTransform* c = content.Get();
    RectTransform* v = view();
    if (!c || !v) return 0.f;
    Rect cr = c->screenRect(), vr = v->screenRect();
    float room = cr.size(axis) - vr.size(axis);
    if (room <= 1e-4f) return 0.f;
    // Content 300 wide in a viewport 100 wide has a room of 200; with its left edge 50 left of the
    // viewport's, the position is 50 / 200 = 0.25.
    return (AxisValue(vr.min(), axis) - AxisValue(cr.min(), axis)) / room;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {axisPosition(0), axisPosition(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    Vector2 before = normalizedPosition();
    setAxis(0, p.x, false);
    setAxis(1, p.y, false);
    if (!(normalizedPosition() == before)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::setAxis(int axis, float v, bool notify) {
    RectTransform* c = content.Get();
    RectTransform* vw = view();
    if (!c || !vw) return;
    Rect cr = c->screenRect(), vr = vw->screenRect();
    float room = cr.size(axis) - vr.size(axis);
    if (room <= 1e-4f) return;
    float before = axisPosition(axis);
    float wantMin = AxisValue(vr.min(), axis) - Mathf::Clamp01(v) * room;
    float screenDelta = wantMin - AxisValue(cr.min(), axis);
    RectTransform* parent = c->parentRectTransform();
    // Anchored position is in the parent's units: a screen offset of 30 under a parent scaled by 2
    // moves it by 15.
    float scale = parent ? AxisValue(parent->screenScale(), axis) : 1.f;
    if (std::fabs(scale) < 1e-12f) return;
    Vector2 ap = c->anchoredPosition();
    SetAxisValue(ap, axis, AxisValue(ap, axis) + screenDelta / scale);
    c->SetAnchoredPosition(ap);
    if (notify && axisPosition(axis) != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ScrollBy(Vector2 screenDelta) {
    RectTransform* c = content.Get();
    RectTransform* vw = view();
    if (!c || !vw) return;
    Vector2 before = normalizedPosition();
    Rect cr = c->screenRect(), vr = vw->screenRect();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float room = cr.size(axis) - vr.size(axis);
        if (room <= 1e-4f) continue;
        // Content moves with the pointer; its position is then clamped.
        float newMin = AxisValue(cr.min(), axis) + AxisValue(screenDelta, axis);
        // Dragging past an edge puts this outside 0 to 1; setAxis clamps it.
        float t = (AxisValue(vr.min(), axis) - newMin) / room;
        setAxis(axis, t, false);
    }
    Vector2 after = normalizedPosition();
    if (!(after == before)) onValueChanged.Invoke(after);
}

void ScrollRect::OnScroll(Vector2 delta) {
    RectTransform* vw = view();
    // Sensitivity is in canvas units and ScrollBy takes screen units; the vertical scale converts
    // both components.
    float scale = vw ? vw->screenScale().y : 1.f;
    // A wheel turned up (positive) brings the top of the content into view.
    ScrollBy({delta.x * scrollSensitivity * scale, -delta.y * scrollSensitivity * scale});
}

} // namespace engine::ui

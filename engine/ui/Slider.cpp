/*
 * Keeps one value in a range and mirrors it in the anchors of the fill and handle rects. Pointer
 * input is converted to a normalized position along the drag area and then takes the same route as
 * a value set by code: clamp, compare, store, redraw, notify. The direction is applied only when
 * converting to or from screen and anchors, so the stored value does not depend on it.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

float Slider::clampValue(float v) const {
    // The bounds may be given in reverse: min 10 and max 0 clamp to 0..10.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    set(value_, true);
    // set returns early when the value survives the new range, yet its place moves: with max 10,
    // value 5 goes from 0.5 to 0 when min rises from 0 to 5.
    updateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    set(value_, true);
    updateVisuals();
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_)) return 0.f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t)));
}

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

RectTransform* Slider::dragArea() const {
    if (RectTransform* h = handleRect.Get())
        if (RectTransform* p = h->parentRectTransform()) return p;
    if (RectTransform* f = fillRect.Get())
        if (RectTransform* p = f->parentRectTransform()) return p;
    return rectTransform();
}

Vector2 Slider::ScreenPointFor(float normalized) const {
    RectTransform* area = dragArea();
    if (!area) return {};
    Rect r = area->rect();
    float t = reversed() ? 1.f - normalized : normalized;
    Vector2 local = r.center();
    SetAxisValue(local, axis(), AxisValue(r.min(), axis()) + r.size(axis()) * t);
    return area->LocalToScreen(local);
}

void Slider::follow(Vector2 screen) {
    if (!IsInteractable()) return;
    RectTransform* area = dragArea();
    if (!area) return;
    Rect r = area->rect();
    float extent = r.size(axis());
    if (extent <= 0) return;
    // With a local minimum of -50 and an extent of 200, a pointer at local 0 gives 0.25, which a
    // reversed slider reads as 0.75.
    float t = (AxisValue(area->ScreenToLocal(screen), axis()) - AxisValue(r.min(), axis())) / extent;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(reversed() ? 1.f - t : t);
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        auto* image = fill->GetComponent<Image>();
        if (image && image->type == ImageType::Filled) {
            image->SetFillAmount(t);
        } else {
            // The fill starts as the full area and one edge is pulled in: at 0.3 it spans 0 to
            // 0.3, or 0.7 to 1 when reversed.
            Vector2 lo{0, 0}, hi{1, 1};
            if (reversed())
                SetAxisValue(lo, a, 1.f - t);
            else
                SetAxisValue(hi, a, t);
            fill->SetAnchors(lo, hi);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        float at = reversed() ? 1.f - t : t;
        // Equal anchors along the axis pin the handle to a point; across it the handle stays
        // anchored to both sides.
        SetAxisValue(lo, a, at);
        SetAxisValue(hi, a, at);
        handle->SetAnchors(lo, hi);
    }
}

} // namespace engine::ui

#pragma once
// A slider: a value between minValue and maxValue, set by code or by dragging along its rect.
#include "engine/ui/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// The value is always clamped to [min, max] and, with wholeNumbers, rounded. onValueChanged
// runs only when the value changes, also when a new range or wholeNumbers changes it.
// The fill rect's anchors follow the value (a filled image as fill rect gets the fill amount
// instead); the handle rect is anchored at the value's place. A pointer press or drag sets
// the value under the pointer, measured along the handle's parent (else the fill's parent,
// else the slider itself).
class Slider : public Selectable {
    ENGINE_TYPE(Slider)

public:
    UiEvent<float> onValueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    float value() const { return value_; }
    void SetValue(float v) { set(v, true); }
    void SetValueWithoutNotify(float v) { set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    // The screen point that stands for a normalized value (for drags made by tests).
    Vector2 ScreenPointFor(float normalized) const;

    bool HandlesDrag() const override { return true; }
    bool DragsAtOnce() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override { follow(e.position); }
    void OnDrag(const PointerEventData& e) override { follow(e.position); }
    void OnEnable() override { updateVisuals(); }

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void follow(Vector2 screen);
    void updateVisuals();
    RectTransform* dragArea() const;
    int axis() const;
    bool reversed() const;

    float min_ = 0.f;
    float max_ = 1.f;
    bool whole_ = false;
    float value_ = 0.f;
};

} // namespace engine::ui

#pragma once
// Base of the user-interface components: hooks for pointer and keyboard events (called by the
// UI system) and for the layout pass. A component answers only the hooks it overrides.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine::ui {

class RectTransform;

struct PointerEventData {
    int pointerId = -1; // -1: the mouse; touches use their finger id
    Vector2 position;   // screen pixels, origin bottom-left, y up
    Vector2 pressPosition;
    Vector2 delta; // movement since the last event of this pointer
    bool dragging = false;
};

// The values a layout pass reads, in the order read; two equal lists mean the pass would
// come out the same. Floats go in by their bits, so -0 and 0 differ (a harmless extra pass).
struct LayoutInputs {
    std::vector<uint32_t> words;
    void Add(uint32_t v) { words.push_back(v); }
    void Add(int v) { words.push_back(static_cast<uint32_t>(v)); }
    void Add(bool v) { words.push_back(v ? 1u : 0u); }
    void Add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        words.push_back(bits);
    }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
};

class UiBehaviour : public Component {
    ENGINE_TYPE(UiBehaviour)

public:
    RectTransform* rectTransform() const;

    // Event roles: the UI system sends a pointer's events to the nearest enabled component,
    // on the hit object or its parents, that takes them.
    virtual bool HandlesClick() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesScroll() const { return false; }
    // Drags that start at once, without the movement threshold (sliders).
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    virtual void OnScroll(Vector2 /*delta*/) {}
    // Keyboard focus: only a selected component gets typed text and keys.
    virtual bool AcceptsSelection() const { return false; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnTextInput(std::string_view /*text*/) {}
    virtual void OnKeyDown(std::string_view /*key*/) {}

    // Layout: a component that gives its object layout sizes. A value below 0 means "no say";
    // among components that have a say, the highest priority wins, then the largest value.
    virtual bool IsLayoutElement() const { return false; }
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float minSize(int /*axis*/) const { return -1.f; }
    virtual float preferredSize(int /*axis*/) const { return -1.f; }
    virtual float flexibleSize(int /*axis*/) const { return -1.f; }
    virtual int layoutPriority() const { return 0; }
    // Layout controllers: a self controller sizes its own rect (fitters), a group places its
    // children. The pass calls self controllers first.
    virtual bool IsLayoutSelfController() const { return false; }
    virtual bool IsLayoutGroup() const { return false; }
    virtual void SetLayout(int /*axis*/) {}
    // A child that layout groups skip.
    virtual bool IgnoresLayout() const { return false; }
    // Adds every setting of this component the layout pass reads, so that a canvas is laid
    // out again only when one of them changed. False when the component cannot tell (a layout
    // component that does not override this): its canvas is then laid out every frame.
    virtual bool AddLayoutInputs(LayoutInputs&) const {
        return !IsLayoutElement() && !IsLayoutGroup() && !IsLayoutSelfController();
    }
};

} // namespace engine::ui

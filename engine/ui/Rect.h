#pragma once
// Small value types of the user-interface toolkit.
#include "engine/core/Math.h"

#include <algorithm>

namespace engine::ui {

// An axis-aligned rectangle: x, y is the corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static Rect MinMax(Vector2 a, Vector2 b) {
        float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
    }
    bool operator==(const Rect&) const = default;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float size(int axis) const { return axis == 0 ? width : height; }
    // Edges count as inside.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x <= xMax() && o.xMax() >= x && o.y <= yMax() && o.yMax() >= y;
    }
    Rect Intersect(const Rect& o) const {
        Vector2 lo{std::max(x, o.x), std::max(y, o.y)};
        Vector2 hi{std::min(xMax(), o.xMax()), std::min(yMax(), o.yMax())};
        if (hi.x < lo.x || hi.y < lo.y) return {lo.x, lo.y, 0, 0};
        return MinMax(lo, hi);
    }
};

// Inner spacing of a layout group, in the group's own units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    float start(int axis) const { return axis == 0 ? left : top; }
    float total(int axis) const { return axis == 0 ? horizontal() : vertical(); }
};

// Where content sits inside a box: rows top to bottom, columns left to right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 for left (x) or top (y), 0.5 for the middle, 1 for right or bottom.
inline float AlignmentOnAxis(TextAnchor a, int axis) {
    int i = static_cast<int>(a);
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}

enum class Axis { Horizontal = 0, Vertical = 1 };

inline float AxisValue(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline void SetAxisValue(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
inline Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

} // namespace engine::ui

#pragma once
// A small vector painter for item pictures: shapes are signed distance functions in pixel units
// (x right, y down, pixel centres at +0.5). A pixel on an edge is covered by the share of it the
// distance at its centre gives (a soft edge one pixel wide), and paint goes over what is already
// drawn by that coverage. An outline is the same shape grown by its width, painted first in a
// darker colour.
#include "engine/core/Math.h"
#include "engine/render/Image.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace content::art {

using engine::Color;
using engine::Vector2;

// 0xRRGGBB with an alpha.
constexpr Color Hex(unsigned rgb, float a = 1.f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
            static_cast<float>(rgb & 0xff) / 255.f, a};
}
// The colour scaled towards black (f < 1) or towards white (f > 1).
Color Shade(Color c, float f);

// A region: negative distance inside, positive outside, and a box that holds all of it.
struct Shape {
    std::function<float(Vector2)> distance;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    Shape Grown(float by) const;            // the outline's region
    Shape Within(const Shape& clip) const;  // the part inside `clip`
    Shape Without(const Shape& hole) const; // the part outside `hole`
};

Shape Ellipse(Vector2 centre, Vector2 radii, float degrees = 0);
Shape Circle(Vector2 centre, float radius);
Shape Box(Vector2 min, Vector2 max, float corner = 0);
Shape Polygon(std::vector<Vector2> points);
// A stroke of the given width through the points, with round ends and joints.
Shape Stroke(std::vector<Vector2> points, float width);
// A ring band along a circle's arc from `from` to `to` degrees (0 = right, 90 = down).
Shape Arc(Vector2 centre, float radius, float width, float from = 0, float to = 360);

// A fill that goes from `top` at the shape's upper edge to `bottom` at its lower edge.
struct Paint {
    Color top, bottom;
    Paint(Color c) : top(c), bottom(c) {} // NOLINT: a plain colour is a paint
    Paint(Color t, Color b) : top(t), bottom(b) {}
};

class IconCanvas {
public:
    explicit IconCanvas(int size = 64);
    int size() const { return size_; }

    void Fill(const Shape& shape, Paint paint);
    // The shape with a rim `width` pixels wide of `rim` around it.
    void Fill(const Shape& shape, Paint paint, float width, Color rim);

    // Transparent where nothing was drawn (a white that carries no alpha, so a picture drawn on an
    // opaque white quad shows no dark fringe).
    engine::Image ToImage() const;

private:
    int size_;
    std::vector<float> px_; // premultiplied RGBA
};

} // namespace content::art

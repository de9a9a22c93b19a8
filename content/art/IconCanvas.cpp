/*
 * Turns outlines into pixels in two stages. Ellipse, Box, Polygon and the other builders return a
 * Shape, which is a closure that measures distance plus a box around it, and Grown, Within and
 * Without wrap such closures in new ones. Fill samples the closure inside that box and blends
 * paint into a float buffer, so the order of Fill calls decides what lies on top. ToImage converts
 * the buffer to bytes and leaves it unchanged.
 */
#include "content/art/IconCanvas.h"

#include <algorithm>
#include <cmath>

namespace content::art {

namespace {

constexpr float Pi = 3.14159265f;

float dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// The clamp keeps the nearest point on the segment, which is what rounds the ends of a stroke.
// From (0,0) to (10,0), the point (13,4) gives 1.3, clamped to 1, so the distance is 5. A segment
// of no length measures from `a`.
float segmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 pa = p - a, ba = b - a;
    float len = dot(ba, ba);
    float h = len > 1e-9f ? std::clamp(dot(pa, ba) / len, 0.f, 1.f) : 0.f;
    return (pa - ba * h).Magnitude();
}

Shape bounded(std::function<float(Vector2)> f, float x0, float y0, float x1, float y1) {
    return {std::move(f), x0, y0, x1, y1};
}

} // namespace

// Above 1 the excess is the share of the way to white: 1.5 lifts a channel of 0.2 to 0.6, and 2 or
// more gives white. Alpha is kept.
Color Shade(Color c, float f) {
    if (f <= 1.f) return {c.r * f, c.g * f, c.b * f, c.a};
    float t = std::min(f - 1.f, 1.f);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// A negative `by` shrinks the region and its box together. The closure holds its own copy of the
// distance function, so the result may outlive this shape.
Shape Shape::Grown(float by) const {
    auto f = distance;
    return bounded([f, by](Vector2 p) { return f(p) - by; }, x0 - by, y0 - by, x1 + by, y1 + by);
}

// The larger of two distances is negative only where both are. The box shrinks to the overlap, and
// a Paint gradient then runs over that smaller height.
Shape Shape::Within(const Shape& clip) const {
    auto f = distance, g = clip.distance;
    return bounded([f, g](Vector2 p) { return std::max(f(p), g(p)); }, std::max(x0, clip.x0),
                   std::max(y0, clip.y0), std::min(x1, clip.x1), std::min(y1, clip.y1));
}

Shape Shape::Without(const Shape& hole) const {
    auto f = distance, g = hole.distance;
    return bounded([f, g](Vector2 p) { return std::max(f(p), -g(p)); }, x0, y0, x1, y1);
}

// The distance is an estimate that is exact on the edge, where k0 is 1. The box uses the larger
// radius on both axes so that it holds the ellipse at any angle.
Shape Ellipse(Vector2 c, Vector2 r, float degrees) {
    const float a = degrees * Pi / 180.f, cs = std::cos(a), sn = std::sin(a);
    const float reach = std::max(r.x, r.y);
    return bounded(
        [=](Vector2 p) {
            Vector2 d = p - c;
            Vector2 q{d.x * cs + d.y * sn, -d.x * sn + d.y * cs};
            float k0 = Vector2{q.x / r.x, q.y / r.y}.Magnitude();
            float k1 = Vector2{q.x / (r.x * r.x), q.y / (r.y * r.y)}.Magnitude();
            // At the centre both k0 and k1 are 0, and the division below would give no number.
            if (k1 < 1e-6f) return -std::min(r.x, r.y);
            return k0 * (k0 - 1.f) / k1;
        },
        c.x - reach, c.y - reach, c.x + reach, c.y + reach);
}

Shape Circle(Vector2 c, float radius) {
    return bounded([=](Vector2 p) { return (p - c).Magnitude() - radius; }, c.x - radius, c.y - radius,
                   c.x + radius, c.y + radius);
}

Shape Box(Vector2 lo, Vector2 hi, float corner) {
    const Vector2 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    // A corner larger than half the shorter side would turn the box inside out, so a corner of 10
    // on a box 8 wide becomes 4.
    corner = std::min({corner, half.x, half.y});
    return bounded(
        [=](Vector2 p) {
            float qx = std::abs(p.x - centre.x) - half.x + corner,
                  qy = std::abs(p.y - centre.y) - half.y + corner;
            float outside = Vector2{std::max(qx, 0.f), std::max(qy, 0.f)}.Magnitude();
            return outside + std::min(std::max(qx, qy), 0.f) - corner;
        },
        lo.x, lo.y, hi.x, hi.y);
}

Shape Polygon(std::vector<Vector2> v) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vector2 p : v) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // The bounds are worked out before the points move into the closure. With no points the box
    // stays inverted, and Fill visits no pixel.
    return bounded(
        [v = std::move(v)](Vector2 p) {
            const size_t n = v.size();
            if (n < 3) return 1e9f;
            float d = dot(p - v[0], p - v[0]), s = 1.f;
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                Vector2 e = v[j] - v[i], w = p - v[i];
                Vector2 b = w - e * std::clamp(dot(w, e) / std::max(dot(e, e), 1e-9f), 0.f, 1.f);
                d = std::min(d, dot(b, b));
                // An edge that crosses the height of p on one side of it flips the sign, so an odd
                // count means inside, whichever way the points run. Pairing >= with < counts a
                // corner shared by two edges once.
                bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
            }
            return s * std::sqrt(d);
        },
        x0, y0, x1, y1);
}

Shape Stroke(std::vector<Vector2> pts, float width) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vector2 p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const float h = width * 0.5f;
    return bounded(
        [pts = std::move(pts), h](Vector2 p) {
            float d = 1e9f;
            // A single point has no segment to measure, so it becomes a dot `width` across.
            if (pts.size() == 1) return (p - pts[0]).Magnitude() - h;
            for (size_t i = 1; i < pts.size(); ++i)
                d = std::min(d, segmentDistance(p, pts[i - 1], pts[i]));
            return d - h;
        },
        x0 - h, y0 - h, x1 + h, y1 + h);
}

Shape Arc(Vector2 c, float radius, float width, float from, float to) {
    const float a0 = from * Pi / 180.f, a1 = to * Pi / 180.f, h = width * 0.5f;
    const Vector2 e0 = c + Vector2{std::cos(a0), std::sin(a0)} * radius;
    const Vector2 e1 = c + Vector2{std::cos(a1), std::sin(a1)} * radius;
    const float reach = radius + h;
    return bounded(
        [=](Vector2 p) {
            Vector2 d = p - c;
            float ang = std::atan2(d.y, d.x);
            // Bring the angle into [a0, a0 + 2pi).
            while (ang < a0)
                ang += 2 * Pi;
            // Angles from atan2 lie between -180 and 180 degrees. For an arc from 180 to 360, a
            // pixel straight above the centre reads -90 and becomes 270, inside the band.
            while (ang >= a0 + 2 * Pi)
                ang -= 2 * Pi;
            if (ang <= a1) return std::abs(d.Magnitude() - radius) - h;
            // Past the ends, the distance to the nearer end point gives round caps.
            return std::min((p - e0).Magnitude(), (p - e1).Magnitude()) - h;
        },
        c.x - reach, c.y - reach, c.x + reach, c.y + reach);
}

IconCanvas::IconCanvas(int size) : size_(size), px_(static_cast<size_t>(size * size * 4), 0.f) {}

void IconCanvas::Fill(const Shape& shape, Paint paint) {
    // An empty std::function throws when called.
    if (!shape.distance) return;
    // One pixel beyond the box leaves room for the soft edge, and the clamps let shapes hang over
    // the canvas.
    const int xa = std::max(0, static_cast<int>(std::floor(shape.x0 - 1)));
    const int ya = std::max(0, static_cast<int>(std::floor(shape.y0 - 1)));
    const int xb = std::min(size_ - 1, static_cast<int>(std::ceil(shape.x1 + 1)));
    const int yb = std::min(size_ - 1, static_cast<int>(std::ceil(shape.y1 + 1)));
    const float span = std::max(shape.y1 - shape.y0, 1e-3f);
    auto put = [&](int x, int y, float cover) {
        const Color c = Color::Lerp(paint.top, paint.bottom, (y + 0.5f - shape.y0) / span);
        const float a = c.a * cover;
        float* p = &px_[static_cast<size_t>((y * size_ + x) * 4)];
        // The buffer holds colour already multiplied by alpha, so old paint is only scaled by what
        // the new paint lets through. Half cover over half cover gives an alpha of 0.75.
        p[0] = c.r * a + p[0] * (1 - a);
        p[1] = c.g * a + p[1] * (1 - a);
        p[2] = c.b * a + p[2] * (1 - a);
        p[3] = a + p[3] * (1 - a);
    };
    // Blocks whose centre lies far outside (or inside) the shape are skipped (or filled) whole:
    // no pixel centre of an n x n block is more than 0.71 n px from the block's centre, and the
    // distances are near enough true that half a pixel more is a safe margin. Tiles of 16 split
    // into blocks of 4, which split into pixels.
    auto reach = [](int n) { return 0.71f * n + 1.f; };
    // A std::function, because the lambda calls itself for the smaller blocks. For n = 16 the
    // reach is 12.36 px, for n = 4 it is 3.84.
    std::function<void(int, int, int)> block = [&](int bx, int by, int n) {
        const int ex = std::min(bx + n, xb + 1), ey = std::min(by + n, yb + 1);
        if (ex <= bx || ey <= by) return;
        const float dc = shape.distance({(bx + ex) * 0.5f, (by + ey) * 0.5f});
        if (dc >= reach(n)) return;
        if (dc <= -reach(n)) {
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x)
                    put(x, y, 1.f);
            return;
        }
        if (n > 4) {
            const int h = n / 4;
            for (int y = by; y < ey; y += h)
                for (int x = bx; x < ex; x += h)
                    block(x, y, h);
            return;
        }
        for (int y = by; y < ey; ++y)
            for (int x = bx; x < ex; ++x) {
                // Near an edge the distance gives the covered share of the pixel.
                const float d = shape.distance({x + 0.5f, y + 0.5f});
                // A distance of 0 gives half cover, -0.5 or less gives full cover, and 0.5 or more
                // gives none.
                if (d < 0.5f) put(x, y, std::min(0.5f - d, 1.f));
            }
    };
    for (int by = ya; by <= yb; by += 16)
        for (int bx = xa; bx <= xb; bx += 16)
            block(bx, by, 16);
}

void IconCanvas::Fill(const Shape& shape, Paint paint, float width, Color rim) {
    // The rim goes under the whole shape, not just around it, so a translucent paint lets the rim
    // colour show through.
    Fill(shape.Grown(width), rim);
    Fill(shape, paint);
}

engine::Image IconCanvas::ToImage() const {
    engine::Image img(size_, size_, {255, 255, 255, 0});
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const float* p = &px_[static_cast<size_t>((y * size_ + x) * 4)];
            const uint8_t a = byte(p[3]);
            // Skipping here avoids dividing by a zero alpha below and keeps the transparent white
            // background.
            if (a == 0) continue;
            img.Set(x, y, {byte(p[0] / p[3]), byte(p[1] / p[3]), byte(p[2] / p[3]), a});
        }
    return img;
}

} // namespace content::art

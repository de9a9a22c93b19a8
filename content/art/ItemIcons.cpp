/*
 * Paints item pictures from code and hands them to the texture library. A table built once maps
 * each picture name to a function that draws on an IconCanvas, mostly by stacking rimmed shapes
 * from back to front, so the order of calls inside a drawing matters. DrawItemIcon runs one entry
 * on a fresh canvas. PrepareItemIcons may start a worker that draws the full set ahead of time,
 * and RegisterItemIcons collects that work, or draws on the spot, for names the library lacks.
 * Coordinates are fixed pixels, mostly between 0 and 64, and do not scale with the canvas.
 */
#include "content/art/ItemIcons.h"

#include "content/art/IconCanvas.h"

#include <cmath>
#include <functional>
#include <future>
#include <map>

namespace content::art {

namespace {

using V = Vector2;
using Draw = std::function<void(IconCanvas&)>;

constexpr float Pi = 3.14159265f;

// Keeps 45% of each colour channel and leaves alpha alone, so a translucent paint gets an equally
// translucent rim.
Color darker(Color c) {
    return Shade(c, 0.45f);
}

// One shape with a dark rim of its own colour.
void part(IconCanvas& c, const Shape& s, Paint p, float rim = 1.6f) {
    // The rim colour comes from the lower end of the gradient, so a paint that goes from light to
    // dark gets a rim matched to its dark end.
    c.Fill(s, p, rim, darker(p.bottom));
}

// Several shapes that read as one silhouette: every rim first, then every fill.
struct Piece {
    Shape shape;
    Paint paint;
};
// Calling part() for the pieces in turn would draw the rim of a later piece across the fill of an
// earlier one. With the rims all underneath, pieces that overlap show no line where they join.
// Later pieces still cover earlier ones, so list them from back to front.
void group(IconCanvas& c, const std::vector<Piece>& pieces, float rim, Color rimColour) {
    for (const Piece& p : pieces)
        c.Fill(p.shape.Grown(rim), rimColour);
    for (const Piece& p : pieces)
        c.Fill(p.shape, p.paint);
}

// Positive degrees turn clockwise on screen because y points down: a point to the right of the
// centre, turned by 90, ends up below it. The points are taken by value, so the caller's list is
// unchanged.
std::vector<V> turned(std::vector<V> pts, V centre, float degrees) {
    const float a = degrees * Pi / 180.f, cs = std::cos(a), sn = std::sin(a);
    for (V& p : pts) {
        V d = p - centre;
        p = centre + V{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    }
    return pts;
}

// The corners are listed in order around the box, as Polygon needs, and turn about the box's own
// middle. Unlike Box, the result has sharp corners.
Shape turnedBox(V lo, V hi, float degrees) {
    V centre = (lo + hi) * 0.5f;
    return Polygon(turned({{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}, centre, degrees));
}

// Even steps use the outer radius and odd steps the inner one, 180 / points degrees apart. Five
// points give ten corners 36 degrees apart, and the default start of -90 puts the first tip at the
// top.
Shape star(V centre, float outer, float inner, int points = 5, float degrees = -90) {
    std::vector<V> pts;
    for (int i = 0; i < points * 2; ++i) {
        float a = (degrees + 180.f * i / points) * Pi / 180.f;
        float r = i % 2 ? inner : outer;
        pts.push_back(centre + V{std::cos(a), std::sin(a)} * r);
    }
    return Polygon(pts);
}

// A small pseudo-random sequence, so scattered grains look the same in every run.
struct Scatter {
    unsigned s;
    float next() {
        // Unsigned arithmetic wraps round by definition, so the sequence is the same everywhere.
        // The lowest 8 bits are dropped because in this kind of generator they repeat soonest. The
        // result runs from 0 to 1 with both ends possible.
        s = s * 1664525u + 1013904223u;
        return static_cast<float>((s >> 8) & 0xffff) / 65535.f;
    }
};

// ---- fish ----------------------------------------------------------------------------------

enum class Marks { None, Stripes, Patches, Scales, Whiskers };

// Length and depth are multipliers on a common body, and `mark` is read only for Stripes, Patches
// and Scales. The table and pecelLele fill the fields by position, so a new field belongs at the
// end.
struct FishLook {
    Color back, belly, fin;
    float length = 1.f, depth = 1.f;
    Marks marks = Marks::None;
    Color mark{0, 0, 0, 0.f};
};

// A side view, head to the left (or right when flipped), centred on `at`, `s` = 1 about 56 px long.
void fish(IconCanvas& c, const FishLook& f, V at, float s, bool flip = false) {
    const float L = f.length, D = f.depth, dir = flip ? -1.f : 1.f;
    // Converts from the fish's own coordinates, where the head lies at negative x, to canvas
    // pixels. Flipping mirrors x only. With `at` (33,33) and s = 0.95, the eye at (-15,-2.5) lands
    // on (18.75, 30.6), or on (47.25, 30.6) when flipped.
    auto P = [&](float x, float y) { return at + V{dir * x * s, y * s}; };
    auto poly = [&](std::initializer_list<V> pts) {
        std::vector<V> out;
        for (V p : pts)
            out.push_back(P(p.x, p.y));
        return Polygon(out);
    };
    // A mirror image turns the other way, so the angle changes sign along with `dir`.
    auto ellipse = [&](float x, float y, float rx, float ry, float deg = 0) {
        return Ellipse(P(x, y), {rx * s, ry * s}, dir * deg);
    };
    // The body runs from -22 L to 18 L. The tail starts 3 units before 17 L, inside the body, so
    // no gap opens between them at the lengths in use.
    const Shape body = ellipse(-2 * L, 0, 20 * L, 10 * D);
    const float tail = 17 * L;
    // Tail and fins come before the body, which hides their roots.
    std::vector<Piece> silhouette{
        {poly({{tail - 3, 0}, {tail + 10, -10 * D - 1}, {tail + 7, 0}, {tail + 10, 10 * D + 1}}), f.fin},
        {poly({{-8 * L, -8 * D}, {0, -14 * D - 1}, {12 * L, -6 * D}}), f.fin},
        {poly({{0, 7 * D}, {6 * L, 13 * D}, {13 * L, 5 * D}}), f.fin},
        {body, Paint(f.back, f.belly)},
    };
    const Color rim = darker(f.back);
    // The rim never gets thinner than 1 px. A fish at s = 0.3 would otherwise have a rim of 0.48
    // px, which hardly shows.
    group(c, silhouette, std::max(1.f, 1.6f * s), rim);
    c.Fill(ellipse(-4 * L, 5 * D, 14 * L, 3.5f * D).Within(body), Paint(Shade(f.belly, 1.15f)));
    switch (f.marks) {
    case Marks::Stripes:
        for (int i = 0; i < 5; ++i) {
            // Five stripes at -6, -1, 4, 9 and 14, stretched with the body length. They are drawn
            // taller than needed and cut to the body.
            float x = (-6 + 5.f * i) * L;
            c.Fill(Box(P(x - 1.2f, -11 * D), P(x + 1.2f, 6 * D)).Within(body), f.mark);
            // Flipping swaps which corner is on the left. Box expects its first corner to be the
            // lower one, so the corners are exchanged here.
            if (flip) c.Fill(Box(P(x + 1.2f, -11 * D), P(x - 1.2f, 6 * D)).Within(body), f.mark);
        }
        break;
    case Marks::Patches:
        c.Fill(ellipse(-4 * L, -5 * D, 7 * L, 5 * D, 20).Within(body), f.mark);
        c.Fill(ellipse(9 * L, -2 * D, 5 * L, 6 * D, -10).Within(body), f.mark);
        // Cutting to the body matters here: with length and depth 1 this patch reaches up to y =
        // -9, while the body at x = -14 ends at y = -8.
        c.Fill(ellipse(-14 * L, -6 * D, 4 * L, 3 * D).Within(body), f.mark);
        break;
    case Marks::Scales:
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 4; ++i) {
                // Two rows of four, the second moved 3 units along so that its scales sit between
                // those of the first. The half rings bulge towards the tail, which is why the
                // angles change when the fish is flipped.
                float x = (-6 + 6.f * i + row * 3) * L, y = (-3 + row * 5) * D;
                c.Fill(Arc(P(x, y), 3.f * s, std::max(0.8f, 1.1f * s), flip ? 90 : -90, flip ? 270 : 90)
                           .Within(body),
                       f.mark);
            }
        break;
    default:
        break;
    }
    // Gill line, pectoral fin and the eye.
    c.Fill(Arc(P(-11 * L, 0), 8 * D * s, std::max(0.8f, 1.2f * s), flip ? 130 : -50, flip ? 230 : 50)
               .Within(body),
           Color(rim.r, rim.g, rim.b, 0.7f));
    part(c, ellipse(-4 * L, 3 * D, 5 * L, 2.2f * D, 25), f.fin, std::max(0.6f, 1.f * s));
    const V eye = P(-15 * L, -2.5f * D);
    // White, pupil and glint are stacked in this order. The pupil and glint are shifted by -dir,
    // so the fish looks ahead whichever way it faces.
    c.Fill(Circle(eye, 2.8f * s), Hex(0xffffff));
    c.Fill(Circle(eye + V{-dir * 0.4f * s, 0}, 1.7f * s), Hex(0x111111));
    c.Fill(Circle(eye + V{-dir * 0.9f * s, -0.8f * s}, 0.6f * s), Hex(0xffffff));
    const Color whisker = Shade(f.back, 0.35f);
    const float w = std::max(0.8f, 1.2f * s);
    if (f.marks == Marks::Whiskers) {
        // Just inside the front of the body, which ends at -22 L, so the whiskers grow out of the
        // mouth without a gap.
        const float mx = -21.5f * L;
        c.Fill(Stroke({P(mx, 1), P(mx - 5, -3), P(mx - 8, -7)}, w), whisker);
        c.Fill(Stroke({P(mx, 2), P(mx - 6, 2), P(mx - 9, 4)}, w), whisker);
        c.Fill(Stroke({P(mx + 1, 3), P(mx - 3, 7), P(mx - 4, 11)}, w), whisker);
    }
}

// Built on first use and never changed afterwards. The keys have two uses: drawings() appends them
// to the Icon_Ikan and Icon_Bibit names, and some drawings fetch Lele, Nila or Mas with at(),
// which throws if the key is gone. Renaming a key therefore renames two pictures and may break
// others.
const std::map<std::string, FishLook, std::less<>>& fishLooks() {
    static const std::map<std::string, FishLook, std::less<>> looks{
        {"Lele", {Hex(0x4a4038), Hex(0x9a8b78), Hex(0x3b332c), 1.15f, 0.7f, Marks::Whiskers}},
        {"Nila",
         {Hex(0x7d8a8c), Hex(0xd5dcd8), Hex(0x8a7f83), 1.f, 1.f, Marks::Stripes, Hex(0x3e4a4e, 0.55f)}},
        {"Mujair", {Hex(0x33363a), Hex(0x6f7470), Hex(0x2a2c30), 1.f, 0.95f}},
        {"Patin", {Hex(0x7f8a96), Hex(0xe3e8ec), Hex(0x6e7882), 1.1f, 0.8f, Marks::None}},
        {"Mas", {Hex(0xf08a1c), Hex(0xffd05a), Hex(0xe7731a), 1.f, 1.f, Marks::Scales, Hex(0xfff0a0, 0.6f)}},
        {"Gurame", {Hex(0xa9766a), Hex(0xe8c0b0), Hex(0x8e5f55), 0.95f, 1.3f}},
        {"Koi", {Hex(0xf2f0ea), Hex(0xffffff), Hex(0xf2e6dc), 1.f, 0.9f, Marks::Patches, Hex(0xe2421e)}},
        {"Arwana",
         {Hex(0xb7a26a), Hex(0xf3ead0), Hex(0xc59a3c), 1.3f, 0.82f, Marks::Scales, Hex(0xf7d77a, 0.8f)}},
    };
    return looks;
}

void grownFish(IconCanvas& c, const FishLook& f) {
    // Long and deep looks are scaled down to fit the canvas, and longer ones are moved left to
    // make room for the tail. A length of 1.3 gives s = 0.86 and a centre at x = 30.4, so the fish
    // spans about x = 6 to 58. The drawing for Arwana repeats this sum to place its barbels, so
    // change both together.
    fish(c, f, {33 - 2 * f.length, 33}, f.length > 1.2f ? 0.86f : (f.depth > 1.2f ? 0.9f : 0.95f));
}

// Fry: three small fish in a tied plastic bag of water.
void fryBag(IconCanvas& c, const FishLook& f) {
    const Shape bag = Box({12, 20}, {52, 60}, 13);
    const Shape neck = Polygon({{22, 22}, {27, 9}, {37, 9}, {42, 22}});
    // Both rims go down before either fill, so no dark line separates the neck from the bag.
    c.Fill(bag.Grown(1.4f), Hex(0x7aa6c2));
    c.Fill(neck.Grown(1.4f), Hex(0x7aa6c2));
    c.Fill(neck, Hex(0xe9f4fb, 0.9f));
    c.Fill(bag, Hex(0xe9f4fb, 0.95f));
    // The same box as the bag but starting at y = 27, which leaves air above. The ellipse after it
    // is the water's surface.
    c.Fill(Box({12, 27}, {52, 60}, 13).Within(bag), Paint(Hex(0x8fd0f0), Hex(0x3c8fd0)));
    c.Fill(Ellipse({32, 27}, {19, 2.2f}).Within(bag), Hex(0xc8ecfb));
    FishLook small = f;
    // Works on a copy, so the shared table keeps its length. Capping at 1.1 lets the longest look
    // fit in the bag, and anything above 1.05 is also drawn at the smaller scale.
    small.length = std::min(f.length, 1.1f);
    const float s = small.length > 1.05f ? 0.4f : 0.44f;
    fish(c, small, {28, 38}, s);
    fish(c, small, {36, 51}, s, true);
    // Painted after the fish so that the shine lies on the bag in front of them.
    c.Fill(Stroke({{17, 34}, {17, 48}}, 2.2f), Hex(0xffffff, 0.6f));
    part(c, Box({24, 7}, {40, 11}, 2), Hex(0xe23b3b), 1.f);
}

// ---- food ----------------------------------------------------------------------------------

void plate(IconCanvas& c, V centre = {32, 42}, V radii = {28, 14}) {
    // The inner ellipse is 74% of the outer one and sits half a pixel higher, which leaves a
    // visible border. With the default radii of 28 by 14 it measures about 20.7 by 10.4.
    part(c, Ellipse(centre, radii), Paint(Hex(0xffffff), Hex(0xdfe3e6)), 1.4f);
    c.Fill(Ellipse(centre + V{0, -0.5f}, radii * 0.74f), Hex(0xeef0f2));
}

// Draws an empty bowl, with the food left to the caller. The foot comes first so that only its
// lowest part shows below the body. The body is the lower half of an ellipse, and the opening,
// drawn last, hides its flat cut. Food has to stay inside the 27 by 7 opening: the callers use 23
// by 5.5.
void bowl(IconCanvas& c, Color body, Color band, float top = 30) {
    const Shape lower = Ellipse({32, top}, {27, 26}).Within(Box({0, top}, {64, 64}));
    part(c, Box({24, top + 20}, {40, top + 27}, 2), Shade(body, 0.9f), 1.2f);
    part(c, lower, Paint(body, Shade(body, 0.8f)), 1.6f);
    c.Fill(Box({0, top + 5}, {64, top + 9}).Within(lower), band);
    part(c, Ellipse({32, top}, {27, 7}), Shade(body, 0.95f), 1.4f);
}

void nasiGoreng(IconCanvas& c) {
    plate(c);
    part(c, Ellipse({29, 36}, {19, 12}), Paint(Hex(0xd99a48), Hex(0xa8652c)), 1.4f);
    Scatter r{7};
    for (int i = 0; i < 26; ++i) {
        // The square root spreads the grains evenly. Without it half of them would fall within
        // half the radius, which is only a quarter of the area. The two draws happen in this
        // order, so swapping them changes the picture.
        float a = r.next() * 2 * Pi, d = std::sqrt(r.next());
        V p{29 + std::cos(a) * d * 16, 36 + std::sin(a) * d * 9};
        // Each fifth grain is dark, counting from the first: 6 of the 26.
        c.Fill(Ellipse(p, {1.3f, 0.8f}, r.next() * 180), i % 5 ? Hex(0xf0c27a) : Hex(0x8a3d1c));
    }
    part(c, Ellipse({38, 27}, {11, 7}, -10), Hex(0xffffff), 1.2f);
    part(c, Circle({38, 26.5f}, 4), Paint(Hex(0xffcf33), Hex(0xf29a0c)), 1.f);
    for (V p : {V{12, 44}, V{19, 48}}) {
        part(c, Circle(p, 4.2f), Hex(0x4f9a3c), 1.f);
        c.Fill(Circle(p, 2.8f), Hex(0xd8f0b0));
    }
    part(c, Ellipse({49, 46}, {4, 2.5f}, 20), Hex(0xd8322a), 1.f);
}

// Works from the bowl upwards: soup, noodles cut to the soup, toppings, and last the two sticks,
// which cross in front of the rim.
void mieAyam(IconCanvas& c) {
    bowl(c, Hex(0xf7f3ea), Hex(0xc8322a));
    c.Fill(Ellipse({32, 30}, {23, 5.5f}), Hex(0xb8742e));
    for (int i = 0; i < 5; ++i) {
        float y = 27.5f + i * 1.3f;
        std::vector<V> wave;
        // Nine points from x = 13 to 50.6, alternately 1.2 px above and below the line. Adding `i`
        // puts neighbouring noodles in opposite phase, so they do not run in parallel.
        for (int k = 0; k <= 8; ++k)
            wave.push_back({13.f + k * 4.7f, y + ((k + i) % 2 ? 1.2f : -1.2f)});
        c.Fill(Stroke(wave, 1.4f).Within(Ellipse({32, 30}, {22, 5})), Hex(0xf5d66a));
    }
    for (V p : {V{24, 28}, V{31, 27}, V{37, 29}})
        part(c, Box(p - V{2.5f, 2}, p + V{2.5f, 2}, 1), Hex(0xa4622a), 0.8f);
    part(c, Ellipse({43, 28}, {5, 2.4f}, -15), Hex(0x3f9a3a), 0.8f);
    part(c, Stroke({{40, 4}, {50, 30}}, 2.4f), Hex(0xd9b27a), 1.f);
    part(c, Stroke({{47, 3}, {54, 29}}, 2.4f), Hex(0xd9b27a), 1.f);
}

void sotoAyam(IconCanvas& c) {
    bowl(c, Hex(0xe8f1fb), Hex(0x2f6fc2));
    c.Fill(Ellipse({32, 30}, {23, 5.5f}), Paint(Hex(0xf7cd3a), Hex(0xe3a51f)));
    Scatter r{3};
    for (int i = 0; i < 6; ++i) {
        // Braces evaluate from left to right, so x takes the first number and y the second. The
        // strips start between x = 18 and 44 and between y = 28 and 32, inside the soup.
        V p{18 + r.next() * 26, 28 + r.next() * 4};
        c.Fill(Stroke({p, p + V{4, r.next() * 2 - 1}}, 1.5f), Hex(0xfff1d8));
    }
    part(c, Ellipse({37, 28.5f}, {5, 3}), Hex(0xffffff), 0.8f);
    c.Fill(Circle({37, 28.5f}, 1.9f), Hex(0xffb020));
    for (V p : {V{22, 30}, V{27, 28}, V{45, 30}, V{30, 31}})
        c.Fill(Circle(p, 1.2f), Hex(0x39a33a));
    // The handle starts inside the bowl and is drawn after the soup, so it leans out over the rim.
    // The oval then covers its upper end.
    part(c, Stroke({{46, 27}, {56, 8}}, 3.f), Hex(0xd0d6dc), 1.f);
    part(c, Ellipse({56.5f, 7}, {3.5f, 5}, 25), Hex(0xd0d6dc), 1.f);
    part(c, Circle({11, 52}, 5), Hex(0x7fc040), 1.f);
    c.Fill(Circle({11, 52}, 3.5f), Hex(0xd8f59a));
}

void pecelLele(IconCanvas& c) {
    plate(c, {32, 40}, {29, 17});
    part(c, Ellipse({30, 40}, {22, 11}, -8), Hex(0x4f9a3c), 1.2f);
    // A separate brown look rather than one from fishLooks(), so changes to the table do not reach
    // this picture. Whiskers here selects the three strokes at the mouth.
    FishLook fried{Hex(0x6b3c1a), Hex(0xb5762e), Hex(0x5a3014), 1.1f, 0.7f, Marks::Whiskers};
    fish(c, fried, {32, 38}, 0.72f);
    part(c, Ellipse({50, 50}, {6, 3.5f}), Paint(Hex(0xe4402e), Hex(0xa8201a)), 1.f);
    for (V p : {V{12, 49}, V{18, 52}}) {
        part(c, Circle(p, 3.5f), Hex(0x4f9a3c), 0.8f);
        c.Fill(Circle(p, 2.2f), Hex(0xd8f0b0));
    }
}

// Three skewers of chicken satay on a banana leaf with peanut sauce.
void sateAyam(IconCanvas& c) {
    part(c, Ellipse({32, 44}, {29, 13}, -6), Hex(0x5aa53e), 1.2f);
    part(c, Ellipse({44, 47}, {9, 4.5f}), Paint(Hex(0xb5702a), Hex(0x7a4414)), 1.f);
    for (int i = 0; i < 3; ++i) {
        // The skewers sit 7 px apart and overlap from top to bottom. A stick rises 12 px over 52,
        // about 0.23 per pixel, and the pieces rise 1.6 px for each 7 px step, the same slope, so
        // they stay on it. Change one and the other has to follow.
        const float y = 26.f + i * 7.f;
        part(c, Stroke({{6, y + 6}, {58, y - 6}}, 1.4f), Hex(0xd9b27a), 0.8f);
        for (int k = 0; k < 4; ++k) {
            const V p{18.f + k * 7.f, y + 2.2f - k * 1.6f};
            part(c, Box(p - V{3, 2.6f}, p + V{3, 2.6f}, 1.2f), Paint(Hex(0xc2702a), Hex(0x7a3a14)), 0.8f);
        }
    }
}

void pisangGoreng(IconCanvas& c) {
    part(c, Ellipse({32, 44}, {29, 14}, -6), Hex(0x5aa53e), 1.2f);
    c.Fill(Stroke({{6, 47}, {58, 41}}, 1.2f), Hex(0x3b7d2a));
    Scatter r{11};
    // Places and angles are matched by index. The pieces are painted in this order, so the third
    // lies on top.
    const V spots[3] = {{20, 38}, {36, 32}, {42, 44}};
    const float turns[3] = {-25, -10, 15};
    for (int i = 0; i < 3; ++i) {
        part(c, Ellipse(spots[i], {14, 6.5f}, turns[i]), Paint(Hex(0xf2b84b), Hex(0xc27323)), 1.4f);
        for (int k = 0; k < 7; ++k) {
            // Spots fall up to 9 px sideways and 3 px up or down from the middle. The ellipse they
            // are cut to is 1 px smaller than the piece at the same angle, which keeps them off
            // the rim.
            V p = spots[i] + V{(r.next() - 0.5f) * 18, (r.next() - 0.5f) * 6};
            c.Fill(Circle(p, 0.9f + r.next() * 0.6f).Within(Ellipse(spots[i], {13, 5.5f}, turns[i])),
                   Hex(0x9a5418, 0.8f));
        }
    }
}

void kopiHitam(IconCanvas& c) {
    part(c, Ellipse({32, 53}, {25, 6}), Paint(Hex(0xffffff), Hex(0xd7dbe0)), 1.4f);
    // The handle is an open arc facing left, and the cup drawn after it hides both ends.
    part(c, Arc({48, 38}, 6.5f, 3.2f, -100, 100), Hex(0xf4f4f4), 1.4f);
    part(c, Box({15, 26}, {49, 54}, 9), Paint(Hex(0xffffff), Hex(0xd5d9de)), 1.6f);
    // Squares off the cup's rounded upper corners, so that the wide ellipse of the lip meets
    // straight sides.
    c.Fill(Box({15, 26}, {49, 32}), Hex(0xffffff));
    part(c, Ellipse({32, 27}, {17, 4.5f}), Hex(0xf4f4f4), 1.2f);
    c.Fill(Ellipse({32, 27.3f}, {14.5f, 3.3f}), Paint(Hex(0x3b2314), Hex(0x1c0f08)));
    // Three wavy strokes of steam at x = 23, 32 and 41, translucent and without a rim.
    for (int i = 0; i < 3; ++i) {
        float x = 23.f + i * 9;
        c.Fill(Stroke({{x, 21}, {x - 2.5f, 16}, {x + 1, 11}, {x - 1.5f, 6}}, 2.f), Hex(0x9aa4ad, 0.8f));
    }
}

void esTeh(IconCanvas& c) {
    const Shape glass = Polygon({{17, 10}, {47, 10}, {43, 59}, {21, 59}});
    c.Fill(glass.Grown(1.5f), Hex(0x6d8ea0));
    c.Fill(glass, Hex(0xeaf6fb, 0.9f));
    const Shape tea = Polygon({{18, 20}, {46, 20}, {43, 59}, {21, 59}}).Within(glass);
    // Painted before the tea, which is slightly translucent, so the lower part of the straw shows
    // faintly through it. The red piece further down repeats the same line from y = 2 to 19, just
    // above the tea's surface at y = 20.
    c.Fill(Stroke({{40, 2}, {33, 46}}, 3.f), Hex(0xe8e8e8));
    c.Fill(tea, Paint(Hex(0xd9822e, 0.92f), Hex(0x9a4a14, 0.95f)));
    for (auto [p, deg] :
         {std::pair{V{25, 25}, 15.f}, std::pair{V{36, 28}, -20.f}, std::pair{V{29, 35}, 35.f}})
        c.Fill(turnedBox(p - V{4, 4}, p + V{4, 4}, deg), Hex(0xf4fbff, 0.6f));
    part(c, Stroke({{40, 2}, {37.5f, 19}}, 3.f), Hex(0xe84d4d), 1.f);
    c.Fill(Stroke({{21, 14}, {24, 55}}, 2.f), Hex(0xffffff, 0.55f));
    part(c, Circle({46, 11}, 6), Hex(0xf7e04a), 1.2f);
    c.Fill(Circle({46, 11}, 4.3f), Hex(0xfbf3a8));
}

// The neck goes under the body and the cap over the neck, so each joint is hidden by the next
// part.
void airMineral(IconCanvas& c) {
    part(c, Polygon({{25, 20}, {28, 11}, {36, 11}, {39, 20}}), Hex(0xd6ecfa, 0.9f), 1.3f);
    part(c, Box({20, 18}, {44, 61}, 7), Paint(Hex(0xcfeafb, 0.92f), Hex(0x86c3ec, 0.95f)), 1.5f);
    // The ridges keep clear of the label, which covers y = 31 to 44.
    for (float y : {24.f, 50.f, 55.f})
        c.Fill(Stroke({{22, y}, {42, y}}, 1.f), Hex(0x6aa9d6, 0.8f));
    part(c, Box({20, 31}, {44, 44}), Hex(0xffffff), 1.f);
    c.Fill(Stroke({{22, 39}, {27, 36}, {32, 39}, {37, 36}, {42, 39}}, 2.f), Hex(0x2b7fd4));
    part(c, Box({27, 4}, {37, 11}, 1.5f), Paint(Hex(0x3f86e0), Hex(0x1e4fa8)), 1.2f);
    // The shine is split in two so that it does not cross the label.
    c.Fill(Stroke({{24, 23}, {24, 29}}, 2.f), Hex(0xffffff, 0.7f));
    c.Fill(Stroke({{24, 47}, {24, 56}}, 2.f), Hex(0xffffff, 0.7f));
}

// ---- pellets, money, keys ----------------------------------------------------------------

void pellets(IconCanvas& c, Color bag, Color band, Color pellet, bool premium) {
    // The sack widens downwards, and the folded strip drawn next covers its upper edge. The
    // emblem, star and loose pellets go on top of it.
    part(c, Polygon({{13, 18}, {51, 18}, {55, 57}, {9, 57}}), Paint(bag, Shade(bag, 0.8f)), 1.6f);
    part(c, Box({11, 11}, {53, 20}, 3), Shade(bag, 0.85f), 1.4f);
    for (int i = 0; i < 6; ++i)
        c.Fill(Stroke({{15.f + i * 7, 12}, {15.f + i * 7, 19}}, 1.f), Shade(bag, 0.6f));
    part(c, Ellipse({32, 35}, {15, 10}), band, 1.2f);
    FishLook emblem{Hex(0x2f78c8), Hex(0x8cc4f0), Hex(0x235e9c)};
    fish(c, emblem, {33, 35}, 0.42f);
    if (premium) part(c, star({46, 20}, 8, 3.6f), Paint(Hex(0xffe26a), Hex(0xf0a820)), 1.2f);
    Scatter r{5};
    for (int i = 0; i < 11; ++i) {
        // The last three of the eleven pellets lie 5 px higher, which makes a small heap. They are
        // also painted last, so they rest on the others.
        V p{12 + r.next() * 22, 52 + r.next() * 8 - (i > 7 ? 5 : 0)};
        part(c, Circle(p, 2.4f), Paint(Shade(pellet, 1.3f), pellet), 0.9f);
    }
}

void coin(IconCanvas& c, V centre, float r) {
    part(c, Circle(centre, r), Paint(Hex(0xffe06a), Hex(0xe39a1a)), 1.6f);
    c.Fill(Arc(centre, r * 0.78f, 1.4f), Hex(0xc07a10));
    // "Rp" stamped in the middle.
    const float s = r / 20.f;
    auto P = [&](float x, float y) { return centre + V{x * s, y * s}; };
    const Color ink = Hex(0xa86508);
    c.Fill(Stroke({P(-9, 8), P(-9, -8), P(-4, -8), P(-1.5f, -6), P(-1.5f, -2), P(-4, 0), P(-9, 0)}, 2.6f * s),
           ink);
    c.Fill(Stroke({P(-5, 0), P(-1, 8)}, 2.6f * s), ink);
    c.Fill(Stroke({P(3, 12), P(3, -3), P(7, -3), P(9, -1), P(9, 2), P(7, 4), P(3, 4)}, 2.6f * s), ink);
    c.Fill(Ellipse(P(-7, -12), {4 * s, 2 * s}, -30), Hex(0xffffff, 0.6f));
}

void money(IconCanvas& c) {
    part(c, Ellipse({32, 50}, {20, 7}), Paint(Hex(0xf2b533), Hex(0xc98514)), 1.4f);
    part(c, Box({12, 44}, {52, 50}), Hex(0xe6a62a), 1.4f);
    // Painted last: the coin reaches down to y = 51 and stands in front of the base, whose side
    // and lower edge are the two shapes before it.
    coin(c, {32, 30}, 21);
}

void banknotes(IconCanvas& c) {
    for (int i = 0; i < 2; ++i) {
        // The first note is turned by -12 degrees and moved up and left, the second by 8 degrees
        // and moved down and right, so the second covers most of the first and leaves a corner
        // showing.
        const float deg = i ? 8.f : -12.f;
        const V o{i ? 2.f : -2.f, i ? 4.f : -4.f};
        const V lo = V{6, 16} + o, hi = V{58, 46} + o;
        const V mid = (lo + hi) * 0.5f;
        part(c, turnedBox(lo, hi, deg), Paint(Hex(0x5cbf6a), Hex(0x3a9a4a)), 1.4f);
        c.Fill(
            Polygon(
                turned(
                    {{lo.x + 4, lo.y + 4}, {hi.x - 4, lo.y + 4}, {hi.x - 4, hi.y - 4}, {lo.x + 4, hi.y - 4}},
                    mid, deg))
                .Without(Polygon(turned({{lo.x + 5.5f, lo.y + 5.5f},
                                         {hi.x - 5.5f, lo.y + 5.5f},
                                         {hi.x - 5.5f, hi.y - 5.5f},
                                         {lo.x + 5.5f, hi.y - 5.5f}},
                                        mid, deg))),
            Hex(0x2b7a38));
        part(c, Circle(mid, 7), Hex(0xc9ecc9), 1.f);
        c.Fill(Circle(mid, 3.5f), Hex(0x3a9a4a));
    }
}

void gem(IconCanvas& c, Color light, Color dark, V at, float s) {
    auto P = [&](float x, float y) { return at + V{x * s, y * s}; };
    const Shape crown = Polygon({P(-22, -6), P(-11, -18), P(11, -18), P(22, -6)});
    const Shape pavilion = Polygon({P(-22, -6), P(22, -6), P(0, 24)});
    // The upper and lower parts share the edge at y = -6. Drawing them as a group keeps a dark
    // line from forming there, and the facet strokes mark it in a light colour instead. The rim
    // stays 1.7 px at any scale.
    group(c, {{crown, Paint(Shade(light, 1.3f), light)}, {pavilion, Paint(light, dark)}}, 1.7f, darker(dark));
    const Color facet = Shade(light, 1.5f);
    c.Fill(Stroke({P(-22, -6), P(22, -6)}, 1.4f * s), facet);
    c.Fill(Stroke({P(-11, -18), P(-6, -6), P(0, -18), P(6, -6), P(11, -18)}, 1.2f * s), facet);
    c.Fill(Stroke({P(-6, -6), P(0, 24), P(6, -6)}, 1.2f * s), Shade(light, 1.2f));
    c.Fill(Polygon({P(-9, -15), P(-3, -15), P(-6, -8)}), Hex(0xffffff, 0.8f));
}

void sparkle(IconCanvas& c, V at, float r) {
    // Four points starting at 0 degrees put the tips right, down, left and up. The inner radius of
    // a quarter makes them thin.
    c.Fill(star(at, r, r * 0.25f, 4, 0), Hex(0xffffff));
    c.Fill(Circle(at, r * 0.25f), Hex(0xfff6b0));
}

void wallet(IconCanvas& c) {
    // The banknote goes first, so the wallet's front hides all but its upper part.
    part(c, turnedBox({16, 10}, {46, 30}, -10), Hex(0x5cbf6a), 1.2f);
    part(c, Box({8, 20}, {56, 54}, 6), Paint(Hex(0x9a6434), Hex(0x6e4222)), 1.6f);
    c.Fill(Stroke({{12, 25}, {52, 25}}, 1.f), Hex(0xc99660, 0.8f));
    part(c, Box({30, 29}, {58, 45}, 5), Paint(Hex(0x8a552a), Hex(0x6a3f1e)), 1.4f);
    part(c, Circle({50, 37}, 3.2f), Paint(Hex(0xffe06a), Hex(0xd59a1a)), 1.f);
    c.Fill(Stroke({{12, 49}, {26, 49}}, 1.f), Hex(0xc99660, 0.7f));
}

void key(IconCanvas& c) {
    const Color gold = Hex(0xe9bc3e), rim = Hex(0x7d5a0e);
    // The hole is cut out of the shape, not painted over, so it stays transparent. The rim grows
    // inwards as well: with 1.7 px of rim the opening shrinks from a radius of 5 to 3.3.
    const Shape ring = Circle({19, 19}, 12).Without(Circle({19, 19}, 5));
    const Shape shaft = Stroke({{26, 26}, {54, 54}}, 6);
    const Shape bit1 = Stroke({{44, 44}, {50, 38}}, 5), bit2 = Stroke({{50, 50}, {56, 44}}, 5);
    // One group for ring, shaft and bits, so no rim cuts through the places where they meet. The
    // shaft's round end stops short of the hole.
    group(c, {{ring, Paint(Hex(0xffe07a), gold)}, {shaft, gold}, {bit1, gold}, {bit2, gold}}, 1.7f, rim);
    c.Fill(Stroke({{28, 26}, {50, 48}}, 1.4f), Hex(0xfff2b0, 0.8f));
    c.Fill(Arc({19, 19}, 8.5f, 1.6f, 180, 270), Hex(0xfff2b0, 0.8f));
}

void padlock(IconCanvas& c) {
    // With y pointing down, 180 to 360 degrees is the upper half of the ring. The lock's body,
    // drawn later, hides the lower ends of the two legs.
    part(c, Arc({32, 27}, 11, 5, 180, 360), Paint(Hex(0xd8dde2), Hex(0x8d969e)), 1.4f);
    part(c, Box({21, 27}, {26, 32}), Hex(0xb8c0c6), 1.2f);
    part(c, Box({38, 27}, {43, 32}), Hex(0xb8c0c6), 1.2f);
    part(c, Box({14, 29}, {50, 58}, 5), Paint(Hex(0xffd45a), Hex(0xd3921a)), 1.6f);
    // A circle and a narrowing wedge in the same colour, both without a rim, so they read as one
    // keyhole.
    c.Fill(Circle({32, 40}, 4), Hex(0x3a2a10));
    c.Fill(Polygon({{29.5f, 41}, {34.5f, 41}, {33.5f, 50}, {30.5f, 50}}), Hex(0x3a2a10));
}

// A wrapped gift: a red box with a yellow ribbon and bow.
void wrappedGift(IconCanvas& c) {
    part(c, Box({12, 28}, {52, 56}, 3), Paint(Hex(0xf05a4a), Hex(0xb82e2e)));
    part(c, Box({9, 20}, {55, 30}, 3), Paint(Hex(0xff7a66), Hex(0xd8443a)));
    // The ribbon has no rim and is painted after both lid and box, so it runs unbroken across the
    // seam between them.
    c.Fill(Box({28, 20}, {36, 56}), Hex(0xffd45a));
    part(c, Ellipse({24, 15}, {8, 5}, -25), Hex(0xffd45a), 1.4f);
    part(c, Ellipse({40, 15}, {8, 5}, 25), Hex(0xffd45a), 1.4f);
    part(c, Circle({32, 18}, 4), Hex(0xffe07a), 1.2f);
}

// A block of flats: two floors of lit windows and a door.
void apartmentBlock(IconCanvas& c) {
    part(c, Box({12, 14}, {52, 58}, 2), Paint(Hex(0xe8c89a), Hex(0xc89a6a)), 1.6f);
    part(c, Polygon({{8, 16}, {32, 4}, {56, 16}}), Hex(0xc8503a), 1.6f);
    // The windows reach from x = 17 to 28 and from 36 to 47, mirrored about the middle of the
    // house at x = 32.
    for (float y : {20.f, 33.f})
        for (float x : {17.f, 36.f})
            c.Fill(Box({x, y}, {x + 11, y + 8}, 1), Hex(0xffd77a));
    c.Fill(Box({27, 45}, {37, 58}, 1), Hex(0x5a3a20));
}

// ---- litter --------------------------------------------------------------------------------

void litterBottle(IconCanvas& c) {
    const V mid{32, 34};
    const float deg = -35;
    // The bottle is laid out lying flat and then turned as a whole. The parts have to use the same
    // `mid` and `deg`, or they would drift apart.
    auto T = [&](std::vector<V> pts) { return Polygon(turned(std::move(pts), mid, deg)); };
    // The outline has a dent on one side, at (40,37), where it steps inwards to look crushed.
    const Shape body =
        T({{10, 27}, {42, 25}, {46, 29}, {44, 35}, {40, 37}, {46, 40}, {42, 44}, {10, 42}, {7, 35}});
    const Shape neck = T({{42, 29}, {52, 31}, {52, 38}, {42, 40}});
    // Neck and body form one group, so the body covers the end of the neck without a line between
    // them.
    group(c, {{neck, Hex(0xbfe8d8, 0.95f)}, {body, Paint(Hex(0xbfe8d8, 0.95f), Hex(0x7cc4a6))}}, 1.6f,
          Hex(0x3f7a64));
    part(c, T({{52, 30}, {57, 30}, {57, 39}, {52, 39}}), Hex(0x2f6fd0), 1.2f);
    part(c, T({{16, 28}, {32, 27}, {32, 41}, {16, 41}}), Hex(0xe2473b), 1.f);
    auto line = [&](std::vector<V> pts, Color col) {
        c.Fill(Stroke(turned(std::move(pts), mid, deg), 1.3f), col);
    };
    line({{36, 26}, {38, 33}, {35, 38}, {37, 43}}, Hex(0x3f7a64, 0.8f));
    line({{12, 31}, {42, 29.5f}}, Hex(0xffffff, 0.7f));
}

void litterCan(IconCanvas& c) {
    const V mid{32, 36};
    const float deg = 25;
    auto T = [&](std::vector<V> pts) { return Polygon(turned(std::move(pts), mid, deg)); };
    // The points (40,34) and (25,35) lie inside the straight sides and make the crumpled waist.
    // The can stands upright here, and T turns it by 25 degrees.
    const Shape body = T(
        {{20, 14}, {44, 14}, {44, 30}, {40, 34}, {44, 38}, {44, 58}, {20, 58}, {20, 40}, {25, 35}, {20, 30}});
    part(c, body, Paint(Hex(0xe23a3a), Hex(0xa81f24)), 1.6f);
    // The two metal ends are drawn over the body and hide its upper and lower edges.
    part(c, T({{20, 12}, {44, 12}, {44, 17}, {20, 17}}), Hex(0xd7dde2), 1.2f);
    part(c, T({{20, 55}, {44, 55}, {44, 59}, {20, 59}}), Hex(0xc3cad0), 1.2f);
    c.Fill(Stroke(turned({{20, 45}, {26, 42}, {32, 46}, {38, 42}, {44, 45}}, mid, deg), 2.5f), Hex(0xffffff));
    c.Fill(Polygon(turned({{36, 30}, {41, 34}, {36, 38}, {33, 34}}, mid, deg)), Hex(0x7a1016, 0.6f));
    c.Fill(Stroke(turned({{24, 20}, {24, 30}}, mid, deg), 2.f), Hex(0xffffff, 0.5f));
}

void flipFlop(IconCanvas& c) {
    const V mid{32, 33};
    const float deg = 20;
    const Color sole = Hex(0x2f80d6), side = Hex(0xf2f2f2), strap = Hex(0x1f3f8a);
    // An ellipse needs both its centre and its axes turned. Adding 90 degrees lays the first
    // radius along the length of the sole and the second across it.
    auto E = [&](V p, V r) { return Ellipse(turned({p}, mid, deg)[0], r, deg + 90); };
    const Shape toe = E({32, 17}, {13, 11}), heel = E({32, 47}, {12, 10}), waist = E({32, 32}, {14, 9});
    group(c, {{toe, side}, {heel, side}, {waist, side}}, 1.5f, Hex(0x6a7680));
    // Shrinking the three ovals by 1.8 px leaves an edge of the side colour showing. They are
    // filled without rims, so they merge into one sole.
    for (const Shape& s : {toe, heel, waist})
        c.Fill(s.Grown(-1.8f), Paint(Shade(sole, 1.2f), sole));
    // The strap's two halves start from this point, and the white dot drawn last covers their
    // joint.
    const V post = turned({{32, 14}}, mid, deg)[0];
    c.Fill(Stroke({post, turned({{22, 30}}, mid, deg)[0]}, 3.4f), strap);
    c.Fill(Stroke({post, turned({{42, 30}}, mid, deg)[0]}, 3.4f), strap);
    c.Fill(Circle(post, 2.4f), Hex(0xffffff));
}

void coconut(IconCanvas& c) {
    part(c, Circle({26, 30}, 19), Paint(Hex(0x8a5a30), Hex(0x5a361a)), 1.6f);
    // Five thin arcs step right by 3 px while their radius falls from 16 to 10, which gives the
    // husk its fibres on the upper left.
    for (int i = 0; i < 5; ++i)
        c.Fill(Arc({26 + i * 3.f - 6, 30}, 16 - i * 1.5f, 1.f, 200, 260), Hex(0xb07a44, 0.8f));
    for (V p : {V{20, 22}, V{27, 20}, V{23.5f, 27}})
        c.Fill(Ellipse(p, {2.2f, 2.8f}), Hex(0x2b180a));
    const Shape shell = Ellipse({44, 46}, {16, 12});
    part(c, shell, Paint(Hex(0x8a5a30), Hex(0x5a361a)), 1.6f);
    // The cut face is built in layers: white flesh, a greyish band left over when a smaller
    // ellipse is taken out, and a pale pool in the middle.
    c.Fill(Ellipse({44, 42}, {14, 6.5f}), Hex(0xfaf7ee));
    c.Fill(Ellipse({44, 42}, {14, 6.5f}).Without(Ellipse({44, 42}, {11.5f, 4.5f})), Hex(0xe7e0cc));
    c.Fill(Ellipse({44, 42.5f}, {9, 3.5f}), Hex(0xd9eef5));
}

// ---- furniture and buildings ----------------------------------------------------------------

struct Material {
    // Most users run a gradient from `light` to `base` and draw seams or grain in `dark`.
    Color base, light, dark;
};
const Material Wood{Hex(0xa56a36), Hex(0xc98a4e), Hex(0x6e4220)};
const Material Bamboo{Hex(0xc8c061), Hex(0xe2dc8a), Hex(0x8c8a32)};
const Material Iron{Hex(0x5a6068), Hex(0x868e96), Hex(0x30353b)};
const Material Straw{Hex(0xd9b55e), Hex(0xeed38a), Hex(0x9c7a30)};
const Material Stone{Hex(0x8f949a), Hex(0xb7bcc0), Hex(0x5c6166)};

// A bamboo pole between two points, with its node rings.
void bambooPole(IconCanvas& c, V a, V b, float width) {
    part(c, Stroke({a, b}, width), Paint(Bamboo.light, Bamboo.base), 1.3f);
    V d = b - a;
    for (float t : {0.3f, 0.65f}) {
        // The vector (-dy, dx) is at right angles to the pole. At 0.55 of the width on each side
        // the ring is a little wider than the pole: 3.3 px against 3 for a width of 6.
        V p = a + d * t, n = V{-d.y, d.x}.Normalized() * (width * 0.55f);
        c.Fill(Stroke({p - n, p + n}, 1.3f), Bamboo.dark);
    }
}

void plasticChair(IconCanvas& c) {
    const Color blue = Hex(0x2f7fd6);
    // The four legs come before the back and the seat, which cover their upper ends. The inner
    // pair is darker, so it looks further away.
    part(c, Stroke({{17, 40}, {12, 60}}, 4), Shade(blue, 0.8f), 1.3f);
    part(c, Stroke({{47, 40}, {52, 60}}, 4), Shade(blue, 0.8f), 1.3f);
    part(c, Stroke({{24, 42}, {23, 56}}, 3.5f), Shade(blue, 0.65f), 1.2f);
    part(c, Stroke({{40, 42}, {41, 56}}, 3.5f), Shade(blue, 0.65f), 1.2f);
    part(c, Box({16, 6}, {48, 34}, 9), Paint(Shade(blue, 1.2f), blue), 1.6f);
    for (int i = 0; i < 3; ++i)
        c.Fill(Box({22.f + i * 8, 12}, {26.f + i * 8, 26}, 2), Shade(blue, 0.55f));
    part(c, Polygon({{13, 33}, {51, 33}, {55, 42}, {9, 42}}), Paint(Shade(blue, 1.25f), Shade(blue, 0.9f)),
         1.6f);
}

void woodChair(IconCanvas& c) {
    // Long posts first, then the short dark legs, the slats and the seat, so the seat covers the
    // legs where they join. The pegs at y = 11.5 sit in the middle of the upper slat, which spans
    // 9 to 14.
    for (float x : {14.f, 46.f})
        part(c, Box({x, 6}, {x + 5, 60}, 1), Paint(Wood.light, Wood.base), 1.3f);
    for (float x : {18.f, 43.f})
        part(c, Box({x, 42}, {x + 4, 56}, 1), Wood.dark, 1.f);
    for (float y : {9.f, 18.f})
        part(c, Box({16, y}, {49, y + 5}, 1), Paint(Wood.light, Wood.base), 1.2f);
    part(c, Box({10, 34}, {55, 42}, 1.5f), Paint(Wood.light, Wood.base), 1.5f);
    c.Fill(Stroke({{12, 38}, {53, 38}}, 1.f), Wood.dark);
    for (float x : {20.f, 31.f, 42.f})
        c.Fill(Circle({x, 11.5f}, 0.9f), Wood.dark);
}

void umbrella(IconCanvas& c) {
    part(c, Stroke({{32, 22}, {32, 60}}, 3), Hex(0x9aa2a8), 1.2f);
    // Cutting the ellipse at y = 30 keeps only its upper half. The rim is painted once under the
    // whole canopy, because outlining the wedges separately would draw dark lines between the
    // colours.
    const Shape canopy = Ellipse({32, 30}, {29, 22}).Within(Box({0, 0}, {64, 30}));
    c.Fill(canopy.Grown(1.6f), Hex(0x6a1010));
    for (int i = 0; i < 6; ++i) {
        // Six wedges of 30 degrees run from left to right over the top. Their radius of 40 reaches
        // beyond the canopy, which then cuts them to its own curve.
        float a0 = Pi + Pi * i / 6, a1 = Pi + Pi * (i + 1) / 6;
        Shape wedge = Polygon({{32, 30},
                               V{32, 30} + V{std::cos(a0), std::sin(a0)} * 40,
                               V{32, 30} + V{std::cos(a1), std::sin(a1)} * 40});
        c.Fill(canopy.Within(wedge),
               i % 2 ? Paint(Hex(0xffffff), Hex(0xe8e8e8)) : Paint(Hex(0xe8392e), Hex(0xc0241c)));
    }
    // Half circles 10 px apart with a radius of 5 just touch. They alternate in step with the
    // wedges, red first, so the colours match above and below.
    for (int i = 0; i < 6; ++i)
        c.Fill(Circle({7.f + i * 10, 30}, 5).Within(Box({0, 30}, {64, 36})),
               i % 2 ? Hex(0xe8e8e8) : Hex(0xc0241c));
    part(c, Circle({32, 7}, 2.2f), Hex(0x9aa2a8), 1.f);
}

void thatchRoof(IconCanvas& c) {
    for (float x : {14.f, 48.f})
        part(c, Box({x - 2.5f, 36}, {x + 2.5f, 60}, 1), Paint(Wood.light, Wood.dark), 1.2f);
    const Shape roof = Polygon({{2, 42}, {32, 8}, {62, 42}});
    part(c, roof, Paint(Straw.light, Straw.base), 1.6f);
    // Thirteen lines fan out from near the peak to the lower edge and are cut to the roof, because
    // the last one aims slightly past x = 60.
    for (int i = 0; i <= 12; ++i) {
        float x = 4.f + i * 4.7f;
        c.Fill(Stroke({{32, 10}, {x, 42}}, 1.f).Within(roof), Straw.dark);
    }
    // The fringe is a closed zigzag. The points at y = 41 start and end it, and those between
    // alternate between 42 and 47 to form the tufts that cover the roof's lower edge.
    std::vector<V> fringe{{2, 41}};
    for (int i = 0; i <= 15; ++i)
        fringe.push_back({2.f + i * 4.f, i % 2 ? 47.f : 42.f});
    fringe.push_back({62, 41});
    part(c, Polygon(fringe), Straw.base, 1.2f);
    c.Fill(Stroke({{6, 30}, {58, 30}}, 1.4f).Within(roof), Straw.dark);
}

void ironGate(IconCanvas& c) {
    for (float x : {6.f, 50.f})
        part(c, Box({x, 10}, {x + 8, 60}, 1), Paint(Stone.light, Stone.base), 1.4f);
    part(c, Arc({32, 40}, 19, 3, 180, 360), Iron.dark, 1.f);
    // Seven bars from x = 17 to 47, with a small tip on each. The two rails are painted afterwards
    // and cross in front of them.
    for (int i = 0; i < 7; ++i) {
        float x = 17.f + i * 5;
        c.Fill(Stroke({{x, 58}, {x, 26}}, 2.f), Iron.base);
        c.Fill(Polygon({{x - 2, 26}, {x, 21}, {x + 2, 26}}), Iron.base);
    }
    part(c, Box({14, 44}, {50, 47}), Iron.base, 1.f);
    part(c, Box({14, 55}, {50, 58}), Iron.base, 1.f);
    part(c, Box({4, 6}, {16, 10}, 1), Stone.dark, 1.f);
    part(c, Box({48, 6}, {60, 10}, 1), Stone.dark, 1.f);
}

void bambooGate(IconCanvas& c) {
    bambooPole(c, {12, 60}, {12, 12}, 6);
    bambooPole(c, {52, 60}, {52, 12}, 6);
    bambooPole(c, {3, 14}, {61, 14}, 6);
    bambooPole(c, {6, 22}, {58, 22}, 4);
    // The two cords end at y = 30, and the board starting at y = 29 is drawn after them, so it
    // looks as if it hangs from them.
    c.Fill(Stroke({{24, 23}, {24, 30}}, 1.2f), Hex(0x5a3a1a));
    c.Fill(Stroke({{40, 23}, {40, 30}}, 1.2f), Hex(0x5a3a1a));
    part(c, Box({20, 29}, {44, 40}, 1.5f), Paint(Wood.light, Wood.base), 1.4f);
    c.Fill(Stroke({{24, 34.5f}, {40, 34.5f}}, 1.6f), Wood.dark);
}

void booth(IconCanvas& c, const Material& wall, Color roof, bool planks) {
    // The parts go from back to front: wall, plank lines, window, sill, roof and sign. The roof
    // reaches 1 px below the top of the wall and hides that edge. `planks` only adds lines and
    // does not change the layout.
    part(c, Box({12, 22}, {52, 60}, 1), Paint(wall.light, wall.base), 1.6f);
    if (planks)
        for (float y : {30.f, 38.f, 46.f, 54.f})
            c.Fill(Stroke({{13, y}, {51, y}}, 1.f), wall.dark);
    part(c, Box({17, 27}, {47, 42}, 1.5f), Hex(0x2a3440), 1.2f);
    c.Fill(Box({19, 29}, {45, 40}), Paint(Hex(0x6a8cb0), Hex(0x3a5470)));
    c.Fill(Stroke({{32, 28}, {32, 41}}, 1.4f), Hex(0x2a3440));
    part(c, Box({14, 42}, {50, 46}, 1), Shade(wall.base, 0.8f), 1.2f);
    part(c, Polygon({{6, 23}, {58, 23}, {52, 10}, {12, 10}}), Paint(Shade(roof, 1.2f), roof), 1.6f);
    part(c, Box({22, 3}, {42, 11}, 1.5f), Hex(0xfff4d6), 1.2f);
    c.Fill(Stroke({{25, 7}, {39, 7}}, 1.6f), Hex(0xc0392b));
}

void stall(IconCanvas& c, bool bamboo) {
    const Color post = bamboo ? Bamboo.base : Wood.base;
    if (bamboo) {
        bambooPole(c, {9, 60}, {9, 14}, 5);
        bambooPole(c, {55, 60}, {55, 14}, 5);
    } else {
        part(c, Box({6, 14}, {11, 60}, 1), post, 1.2f);
        part(c, Box({53, 14}, {58, 60}, 1), post, 1.2f);
    }
    // The counter is common to both versions and covers the lower part of the posts.
    part(c, Box({8, 40}, {56, 60}, 1.5f),
         bamboo ? Paint(Bamboo.light, Bamboo.base) : Paint(Wood.light, Wood.base), 1.6f);
    if (bamboo)
        for (float x = 12; x < 56; x += 5)
            c.Fill(Stroke({{x, 41}, {x, 59}}, 1.f), Bamboo.dark);
    else
        c.Fill(Stroke({{9, 50}, {55, 50}}, 1.f), Wood.dark);
    part(c, Box({6, 37}, {58, 41}, 1), bamboo ? Bamboo.dark : Wood.dark, 1.f);
    for (auto [x, col] :
         {std::pair{18.f, Hex(0xf2c24a)}, std::pair{30.f, Hex(0xd94a3a)}, std::pair{42.f, Hex(0x6ab04a)}}) {
        // The jar is painted first and its contents over it, 1 px in from the sides, so a pale
        // border of glass remains.
        part(c, Box({x - 4, 27}, {x + 4, 37}, 3), Hex(0xdff0f6, 0.9f), 1.f);
        c.Fill(Box({x - 3, 30}, {x + 3, 36}, 2), col);
    }
    if (bamboo) {
        const Shape roof = Polygon({{1, 18}, {10, 4}, {54, 4}, {63, 18}});
        part(c, roof, Paint(Straw.light, Straw.base), 1.6f);
        // The straw lines spread from 4.8 px apart at the top to 5.2 px at the bottom, following
        // the slanted sides of the roof.
        for (int i = 0; i < 12; ++i)
            c.Fill(Stroke({{6.f + i * 4.8f, 5}, {3.f + i * 5.2f, 18}}, 1.f).Within(roof), Straw.dark);
    } else {
        const Shape awning = Polygon({{2, 18}, {10, 5}, {54, 5}, {62, 18}});
        c.Fill(awning.Grown(1.6f), Hex(0x5a1010));
        for (int i = 0; i < 8; ++i) {
            // Eight stripes fill the awning exactly: 5.5 px each along the top takes 10 to 54, and
            // 7.5 px each along the bottom takes 2 to 62. Changing the awning's corners means
            // working out these steps again.
            Shape stripe = Polygon(
                {{2.f + i * 7.5f, 18}, {10.f + i * 5.5f, 5}, {15.5f + i * 5.5f, 5}, {9.5f + i * 7.5f, 18}});
            c.Fill(awning.Within(stripe), i % 2 ? Hex(0xf4f4f4) : Hex(0xd8342a));
        }
        // Each half circle is centred under its stripe, since 5.75 is the middle of 2 and 9.5, and
        // uses the same test on `i`, so the colours line up.
        for (int i = 0; i < 8; ++i)
            part(c, Circle({5.75f + i * 7.5f, 18}, 3.75f).Within(Box({0, 18}, {64, 24})),
                 i % 2 ? Hex(0xf4f4f4) : Hex(0xd8342a), 1.f);
    }
}

void tarp(IconCanvas& c, Color cloth) {
    // The outline is slightly uneven so that it looks like cloth. The folds are cut to it because
    // they start and end near the edge.
    const Shape sheet =
        Polygon({{6, 14}, {30, 10}, {58, 12}, {55, 36}, {58, 54}, {32, 57}, {8, 54}, {10, 34}});
    part(c, sheet, Paint(Shade(cloth, 1.15f), Shade(cloth, 0.85f)), 1.6f);
    for (float x : {20.f, 34.f, 46.f})
        c.Fill(Stroke({{x, 12}, {x + 2, 34}, {x - 1, 55}}, 1.6f).Within(sheet), Shade(cloth, 0.7f));
    // A darker triangle at the lower right looks like a turned corner. It comes before the
    // eyelets, so the one at that corner stays visible.
    c.Fill(Polygon({{40, 40}, {58, 54}, {44, 56}}), Shade(cloth, 0.6f));
    for (V p : {V{10, 17}, V{54, 15}, V{12, 51}, V{53, 51}}) {
        c.Fill(Circle(p, 2.6f), Hex(0xd9dde0));
        c.Fill(Circle(p, 1.2f), Shade(cloth, 0.5f));
    }
}

void tarpTank(IconCanvas& c) {
    part(c, Polygon({{6, 24}, {58, 24}, {54, 56}, {10, 56}}), Paint(Hex(0x3f86e0), Hex(0x1f55a8)), 1.6f);
    part(c, Ellipse({32, 24}, {26, 8}), Hex(0x2f6fc8), 1.4f);
    c.Fill(Ellipse({32, 25}, {22, 5.5f}), Paint(Hex(0x7fd0f0), Hex(0x3aa0d8)));
    // The seams lean 1 px towards the middle, to the right on the left half and to the left on the
    // right half, as the tank narrows downwards.
    for (float x : {14.f, 24.f, 40.f, 50.f})
        c.Fill(Stroke({{x, 31}, {x + (x < 32 ? 1 : -1), 55}}, 1.2f), Hex(0x173f80));
    fish(c, fishLooks().at("Nila"), {31, 24}, 0.3f);
}

void pondRim(IconCanvas& c, int kind) {
    // Only the band between these two ellipses depends on `kind`: 0 is grass, 1 is stones, and any
    // other value is boards. The water painted at the end covers whatever the band drew inside
    // `inner`.
    const Shape outer = Ellipse({32, 34}, {30, 22}), inner = Ellipse({32, 34}, {21, 14});
    if (kind == 0) {
        part(c, outer, Paint(Hex(0x8fbf4e), Hex(0x6a9a36)), 1.6f);
        Scatter r{9};
        for (int i = 0; i < 14; ++i) {
            float a = r.next() * 2 * Pi;
            // The ring of 26 by 18 lies midway between the outer edge and the water, so the blades
            // stay on the grass.
            V p = V{32, 34} + V{std::cos(a) * 26, std::sin(a) * 18};
            c.Fill(Stroke({p, p + V{1, -3}}, 1.f), Hex(0x3f7a22));
        }
        // Two pixels wider than the water, which leaves a strip of bare earth around it.
        c.Fill(inner.Grown(2), Hex(0x8a6a3e));
    } else if (kind == 1) {
        c.Fill(outer.Grown(1.6f), Stone.dark);
        c.Fill(outer, Stone.dark);
        // Sixteen stones lie over a dark oval that shows between them. Multiplying by 57.3 turns
        // radians into degrees, so the longer axis of a stone points outwards.
        for (int i = 0; i < 16; ++i) {
            float a = 2 * Pi * i / 16;
            V p = V{32, 34} + V{std::cos(a) * 25.5f, std::sin(a) * 18};
            part(c, Ellipse(p, {5.2f, 4.4f}, a * 57.3f), Paint(Stone.light, Stone.base), 0.9f);
        }
    } else {
        part(c, outer, Paint(Wood.light, Wood.base), 1.6f);
        // Twenty lines, 18 degrees apart, divide the ring into boards. They start a little inside
        // the water's edge, where the water hides their ends.
        for (int i = 0; i < 20; ++i) {
            float a = 2 * Pi * i / 20;
            c.Fill(Stroke({V{32, 34} + V{std::cos(a) * 20, std::sin(a) * 13},
                           V{32, 34} + V{std::cos(a) * 30, std::sin(a) * 22}},
                          1.f)
                       .Within(outer),
                   Wood.dark);
        }
    }
    c.Fill(inner, Paint(Hex(0x5fb8e8), Hex(0x2a7fc0)));
    c.Fill(Arc({28, 30}, 8, 1.4f, 200, 280).Within(inner), Hex(0xffffff, 0.7f));
    fish(c, fishLooks().at("Mas"), {35, 37}, 0.3f);
}

// ---- vehicles and outfits ------------------------------------------------------------------

void wheel(IconCanvas& c, V at, float r, bool knobby) {
    // The knobs are centred on the tyre's edge and painted before it, so only their outer halves
    // stick out.
    if (knobby)
        for (int i = 0; i < 12; ++i) {
            float a = 2 * Pi * i / 12;
            c.Fill(Circle(at + V{std::cos(a), std::sin(a)} * r, 1.6f), Hex(0x202020));
        }
    part(c, Circle(at, r), Hex(0x262626), 1.f);
    c.Fill(Circle(at, r * 0.55f), Hex(0xb8bec4));
    c.Fill(Circle(at, r * 0.2f), Hex(0x50565c));
}

void motorbike(IconCanvas& c, Color paint, int kind) {
    const bool trail = kind == 2;
    // The trail bike has larger wheels set higher: they reach down to y = 57, against 58 for the
    // other two kinds.
    const float wy = trail ? 47 : 49, r = trail ? 10 : 9;
    wheel(c, {13, wy}, r, trail);
    wheel(c, {51, wy}, r, trail);
    // Wheels, fork and handlebar are common to the three kinds and come first, so the bodywork
    // chosen below overlaps them. The front is on the right.
    part(c, Stroke({{48, wy}, {42, 18}}, 3), Hex(0x9aa0a6), 1.f);
    part(c, Stroke({{37, 16}, {47, 15}}, 2.6f), Hex(0x303030), 1.f);
    if (kind == 0) { // an automatic scooter: a step-through with a floorboard
        part(c,
             Polygon({{6, 44},
                      {10, 32},
                      {26, 30},
                      {30, 42},
                      {42, 42},
                      {44, 24},
                      {50, 26},
                      {50, 42},
                      {46, 48},
                      {10, 48}}),
             Paint(Shade(paint, 1.2f), paint), 1.6f);
        part(c, Box({8, 26}, {28, 31}, 2.5f), Hex(0x2a2a2a), 1.2f);
    } else if (kind == 1) { // a bebek: underbone frame with legshields
        part(c,
             Polygon({{6, 42},
                      {12, 32},
                      {28, 31},
                      {32, 40},
                      {38, 40},
                      {42, 22},
                      {49, 24},
                      {46, 44},
                      {30, 46},
                      {10, 46}}),
             Paint(Shade(paint, 1.2f), paint), 1.6f);
        part(c, Box({9, 26}, {29, 31}, 2.5f), Hex(0x2a2a2a), 1.2f);
        part(c, Box({26, 40}, {40, 46}, 1), Hex(0x3a3a3a), 1.f);
    } else { // a trail bike: high fenders, tank and a thin seat
        part(c, Polygon({{6, 34}, {20, 26}, {40, 24}, {46, 30}, {34, 40}, {20, 40}}),
             Paint(Shade(paint, 1.2f), paint), 1.6f);
        part(c, Polygon({{44, 30}, {58, 32}, {56, 35}, {44, 34}}), paint, 1.2f);
        part(c, Box({10, 23}, {32, 27}, 2), Hex(0x2a2a2a), 1.2f);
        part(c, Box({22, 36}, {34, 44}, 1), Hex(0x4a4a4a), 1.f);
        c.Fill(Stroke({{14, 40}, {26, 44}}, 2.f), Hex(0x707070));
    }
    part(c, Circle({46, 22}, 3), Hex(0xfff3a0), 1.f);
}

void boat(IconCanvas& c, bool fisher) {
    // Water.
    c.Fill(Ellipse({32, 55}, {30, 5}), Hex(0x4fa8e0, 0.8f));
    // Masts, sails, poles and paddle come before the hull, which hides the parts that pass behind
    // it. At y = 47 the hull spans about x = 8.5 to 55.5, so of the long pole from 4 to 60 only
    // the ends show.
    if (fisher) {
        part(c, Stroke({{32, 40}, {32, 6}}, 2.5f), Wood.dark, 1.f);
        part(c, Polygon({{34, 8}, {56, 36}, {34, 36}}), Paint(Hex(0xffffff), Hex(0xe8e0d0)), 1.4f);
        part(c, Polygon({{30, 12}, {30, 36}, {12, 36}}), Paint(Hex(0xf26b3a), Hex(0xd04a20)), 1.4f);
        part(c, Stroke({{4, 47}, {60, 47}}, 2), Bamboo.base, 1.f);
        part(c, Ellipse({8, 50}, {6, 2}), Bamboo.base, 1.f);
        part(c, Ellipse({56, 50}, {6, 2}), Bamboo.base, 1.f);
    } else {
        part(c, Stroke({{18, 30}, {52, 54}}, 2.6f), Wood.light, 1.f);
        part(c, Ellipse({52, 54}, {5, 2.5f}, 35), Wood.light, 1.f);
    }
    const Shape hull = Polygon({{2, 34}, {62, 34}, {54, 50}, {10, 50}});
    if (fisher) {
        part(c, hull, Hex(0x2f6fd0), 1.6f);
        // The stripes run the full width of the canvas and are cut to the hull, so they follow its
        // slanted ends.
        c.Fill(Box({0, 39}, {64, 42}).Within(hull), Hex(0xffffff));
        c.Fill(Box({0, 42}, {64, 45}).Within(hull), Hex(0xe23b3b));
        c.Fill(Circle({12, 38}, 2), Hex(0xffffff));
        c.Fill(Circle({12, 38}, 1), Hex(0x111111));
    } else {
        part(c, hull, Paint(Wood.light, Wood.base), 1.6f);
        for (float y : {39.f, 44.f})
            c.Fill(Stroke({{0, y}, {64, y}}, 1.f).Within(hull), Wood.dark);
    }
    part(c, Box({2, 32}, {62, 35}, 1), fisher ? Hex(0xf2c94a) : Wood.dark, 1.f);
}

struct Outfit {
    // The drawings fill these by position, in the order skin, hair, shirt, trim, hat, width, so
    // reordering them would swap colours without an error. `trim` also colours the tie, the lace
    // and the Bucket hat.
    Color skin, hair, shirt, trim;
    enum Hat { None, Caping, Bucket } hat = None;
    float width = 1.f;
    bool bun = false, tie = false, lace = false;
};

// Draws head and shoulders from back to front. The bun precedes the head, which hides its lower
// part. The neck precedes the shirt, and the skin-coloured V then reopens the collar. Hats come
// last and cover the top of the head.
void bust(IconCanvas& c, const Outfit& o) {
    const float w = o.width;
    if (o.bun) part(c, Circle({32, 13}, 6.5f), o.hair, 1.3f);
    // The ellipse is centred on y = 64, so only its upper half is kept, as the shoulders. The
    // width factor changes the shoulders, and the head grows only above 1.1: at 1.25 its half
    // width goes from 11.5 to about 13.2.
    const Shape shirt = Ellipse({32, 64}, {23 * w, 20}).Within(Box({0, 0}, {64, 64}));
    part(c, Box({27, 36}, {37, 47}, 2), Shade(o.skin, 0.9f), 1.2f);
    part(c, shirt, Paint(Shade(o.shirt, 1.15f), Shade(o.shirt, 0.85f)), 1.6f);
    // Collar: a V of skin, then the outfit's trim along it.
    c.Fill(Polygon({{27, 44}, {37, 44}, {32, 53}}).Within(shirt), Shade(o.skin, 0.9f));
    c.Fill(Stroke({{26, 44}, {32, 53}, {38, 44}}, o.lace ? 2.6f : 1.8f).Within(shirt), o.trim);
    // Four dots on each side run down and outwards, from x = 29 and 35 to x = 21.5 and 42.5, like
    // an edging that continues the collar.
    if (o.lace)
        for (int i = 0; i < 4; ++i) {
            c.Fill(Circle({29.f - i * 2.5f, 55.f + i * 2.6f}, 1.1f), o.trim);
            c.Fill(Circle({35.f + i * 2.5f, 55.f + i * 2.6f}, 1.1f), o.trim);
        }
    if (o.tie) part(c, Polygon({{30.5f, 52}, {33.5f, 52}, {35, 62}, {32, 64}, {29, 62}}), o.trim, 0.8f);
    const float hw = 11.5f * (w > 1.1f ? 1.15f : 1.f);
    const Shape head = Ellipse({32, 27}, {hw, 13});
    // Ears before the head, so that only their outer halves show.
    part(c, Ellipse({32 - hw, 28}, {2.4f, 3.4f}), o.skin, 1.f);
    part(c, Ellipse({32 + hw, 28}, {2.4f, 3.4f}), o.skin, 1.f);
    part(c, head, Paint(Shade(o.skin, 1.05f), o.skin), 1.5f);
    // The hair is an ellipse kept to just outside the head, with an oval for the face taken out.
    // Hats replace it, so the hair colour then shows only in a bun.
    if (o.hat == Outfit::None)
        c.Fill(Ellipse({32, 19}, {hw + 1, 9})
                   .Within(head.Grown(1.5f))
                   .Without(Ellipse({32, 29}, {hw - 1.5f, 8})),
               o.hair);
    for (float x : {27.5f, 36.5f})
        c.Fill(Ellipse({x, 28}, {1.5f, 2}), Hex(0x1a1010));
    // With y pointing down, 30 to 150 degrees is the lower part of the circle, which makes a
    // smile.
    c.Fill(Arc({32, 30}, 5, 1.3f, 30, 150), Hex(0x7a2a20));
    if (o.bun)
        for (float x : {32 - hw + 0.5f, 32 + hw - 0.5f})
            c.Fill(Circle({x, 33}, 1.4f), Hex(0xf2c94a));
    if (o.hat == Outfit::Caping) {
        const Shape hat = Polygon({{4, 22}, {32, 4}, {60, 22}});
        part(c, hat, Paint(Straw.light, Straw.base), 1.5f);
        for (float x : {14.f, 23.f, 32.f, 41.f, 50.f})
            c.Fill(Stroke({{32, 5}, {x, 22}}, 0.9f).Within(hat), Straw.dark);
    } else if (o.hat == Outfit::Bucket) {
        part(c, Ellipse({32, 19}, {17, 4}), Shade(o.trim, 0.9f), 1.3f);
        part(c, Box({22, 7}, {42, 19}, 5), Paint(Shade(o.trim, 1.1f), o.trim), 1.3f);
    }
}

void giftBox(IconCanvas& c, Color box, Color ribbon, int emblem) {
    part(c, Box({10, 29}, {54, 59}, 2), Paint(box, Shade(box, 0.8f)), 1.6f);
    part(c, Box({7, 21}, {57, 30}, 2), Paint(Shade(box, 1.15f), box), 1.6f);
    // The ribbon covers x = 28 to 36 and leaves a panel on each side for the emblem: two fish
    // facing each other for 0, plank lines for 1, and wheels for any other value.
    c.Fill(Box({28, 21}, {36, 59}), ribbon);
    part(c, Ellipse({24, 15}, {9, 5}, 25), ribbon, 1.3f);
    part(c, Ellipse({40, 15}, {9, 5}, -25), ribbon, 1.3f);
    part(c, Circle({32, 18}, 3.5f), Shade(ribbon, 0.9f), 1.2f);
    if (emblem == 0) {
        fish(c, fishLooks().at("Lele"), {19, 44}, 0.25f);
        fish(c, fishLooks().at("Lele"), {46, 44}, 0.25f, true);
    } else if (emblem == 1) {
        for (float y : {37.f, 45.f, 53.f}) {
            c.Fill(Stroke({{11, y}, {27, y}}, 1.2f), Shade(box, 0.55f));
            c.Fill(Stroke({{37, y}, {53, y}}, 1.2f), Shade(box, 0.55f));
        }
    } else {
        wheel(c, {19, 45}, 6, false);
        wheel(c, {45, 45}, 6, false);
    }
}

void mainMission(IconCanvas& c) {
    // The ribbon tails go first so that the star hides their upper ends.
    part(c, Polygon({{18, 40}, {26, 40}, {24, 60}, {19, 55}, {14, 58}}), Hex(0xd8342a), 1.2f);
    part(c, Polygon({{38, 40}, {46, 40}, {50, 58}, {45, 55}, {40, 60}}), Hex(0xd8342a), 1.2f);
    part(c, star({32, 29}, 26, 11), Paint(Hex(0xffe36a), Hex(0xf0a21a)), 1.8f);
    c.Fill(star({32, 29}, 15, 6.5f), Hex(0xfff2a8, 0.7f));
}

void sideMission(IconCanvas& c) {
    const Shape note = turnedBox({16, 14}, {50, 56}, 8);
    // The shadow is the note's outline moved by 2 px in both directions and painted first in faint
    // black.
    c.Fill(turnedBox({18, 16}, {52, 58}, 8), Hex(0x000000, 0.18f));
    part(c, note, Paint(Hex(0xfff7c8), Hex(0xf2e08a)), 1.5f);
    for (int i = 0; i < 4; ++i) {
        float y = 26.f + i * 7;
        // The lines turn about (33,35), the middle of the note, by the note's own 8 degrees, so
        // they stay parallel to its edges. The fourth is shorter, like the end of a paragraph.
        c.Fill(Stroke(turned({{21, y}, {i == 3 ? 36.f : 45.f, y}}, {33, 35}, 8), 1.6f), Hex(0x8a7a50));
    }
    part(c, Circle({32, 14}, 4), Paint(Hex(0xff6a5a), Hex(0xc8282a)), 1.2f);
}

// ---- the interaction button's symbols -------------------------------------------------------

const Color Ink = Hex(0x2a2a32);

void pointingHand(IconCanvas& c) {
    const Color skin = Hex(0xf4d2b0);
    std::vector<Piece> hand{
        {Box({25, 6}, {33, 34}, 4), skin},
        {Box({33, 22}, {40, 38}, 3.5f), skin},
        {Box({40, 24}, {47, 40}, 3.5f), skin},
        {Box({47, 27}, {53, 42}, 3), skin},
        {Polygon({{14, 34}, {20, 30}, {26, 36}}), skin},
        {Box({20, 30}, {53, 52}, 10), skin},
        {Box({24, 50}, {50, 60}, 2), Hex(0x4a8ad8)},
    };
    // Fingers, palm and cuff share one dark outline, with no lines between them.
    group(c, hand, 2.f, Ink);
    // The thumb is left out of the group on purpose: its dark rim is painted over the palm and
    // then its fill, so it stands out in front of the hand.
    c.Fill(Stroke({{14, 34}, {24, 42}}, 6.5f).Grown(2.f), Ink);
    c.Fill(Stroke({{14, 34}, {24, 42}}, 6.5f), skin);
    // The group leaves the fingers merged, so these creases at their shared edges separate them
    // again.
    for (float x : {33.f, 40.f, 47.f})
        c.Fill(Stroke({{x, 28}, {x, 36}}, 1.2f), Shade(skin, 0.7f));
}

void speech(IconCanvas& c) {
    // Bubble and tail are one group, so the outline runs around both without crossing the joint.
    group(c,
          {{Ellipse({32, 28}, {26, 19}), Hex(0xffffff)},
           {Polygon({{14, 38}, {26, 44}, {10, 58}}), Hex(0xffffff)}},
          2.f, Ink);
    for (float x : {21.f, 32.f, 43.f})
        c.Fill(Circle({x, 28}, 3.6f), Ink);
}

void door(IconCanvas& c) {
    part(c, Box({16, 6}, {48, 60}, 2), Paint(Wood.light, Wood.base), 2.f);
    // A rounded box minus one 2 px smaller on each side leaves just the frame of a panel.
    c.Fill(Box({21, 11}, {43, 30}, 1.5f).Without(Box({23, 13}, {41, 28}, 1)), Wood.dark);
    c.Fill(Box({21, 35}, {43, 55}, 1.5f).Without(Box({23, 37}, {41, 53}, 1)), Wood.dark);
    part(c, Circle({41, 33}, 2.5f), Hex(0xf2c94a), 1.f);
    // Grown and filled by hand because part() would give the arrow a dark green rim instead of
    // Ink.
    c.Fill(Polygon({{4, 26}, {18, 26}, {18, 20}, {30, 32}, {18, 44}, {18, 38}, {4, 38}}).Grown(2), Ink);
    c.Fill(Polygon({{4, 26}, {18, 26}, {18, 20}, {30, 32}, {18, 44}, {18, 38}, {4, 38}}), Hex(0x5ad06a));
}

void moon(IconCanvas& c) {
    // Taking a circle of radius 18, shifted up and right, out of one of radius 22 leaves a
    // crescent with a transparent opening.
    part(c, Circle({28, 36}, 22).Without(Circle({40, 28}, 18)), Paint(Hex(0xfff3a0), Hex(0xf2c94a)), 2.f);
    auto zee = [&](V at, float s) {
        // Four points trace a Z: across, diagonally back, and across again. The line width follows
        // the size, about 3.4 px for 12 and 2.2 px for 8, while the dark edge stays 1.5 px.
        c.Fill(Stroke({at, at + V{s, 0}, at + V{0, s}, at + V{s, s}}, s * 0.28f).Grown(1.5f), Ink);
        c.Fill(Stroke({at, at + V{s, 0}, at + V{0, s}, at + V{s, s}}, s * 0.28f), Hex(0xffffff));
    };
    zee({40, 6}, 12);
    zee({52, 22}, 8);
}

void pickUp(IconCanvas& c) {
    part(c, Polygon({{10, 36}, {32, 28}, {54, 36}, {54, 56}, {32, 62}, {10, 56}}),
         Paint(Hex(0xd9a86a), Hex(0xa87440)), 2.f);
    c.Fill(Stroke({{10, 36}, {32, 44}, {54, 36}}, 1.4f), Hex(0x6e4a22));
    c.Fill(Stroke({{32, 44}, {32, 62}}, 1.4f), Hex(0x6e4a22));
    // The arrow is painted after the box and reaches down to y = 30, in front of the box's rear
    // corner at y = 28.
    const Shape arrow = Polygon({{32, 2}, {46, 16}, {38, 16}, {38, 30}, {26, 30}, {26, 16}, {18, 16}});
    c.Fill(arrow.Grown(2), Ink);
    c.Fill(arrow, Hex(0x5ad06a));
}

void brush(IconCanvas& c) {
    // Palette and colours first, then the brush across them: handle, metal sleeve and tip, with
    // the sleeve covering the end of the handle.
    part(c, Ellipse({24, 44}, {18, 14}, -20), Hex(0xf4e6c8), 2.f);
    for (auto [p, col] : {std::pair{V{16, 40}, Hex(0xe2473b)}, std::pair{V{24, 36}, Hex(0x2f80d6)},
                          std::pair{V{32, 42}, Hex(0x4ab04a)}, std::pair{V{20, 50}, Hex(0xf2c94a)}})
        c.Fill(Circle(p, 3.4f), col);
    part(c, Stroke({{34, 36}, {56, 6}}, 5), Wood.base, 1.6f);
    part(c, Polygon({{30, 34}, {38, 40}, {33, 48}, {26, 44}}), Hex(0xb8c0c6), 1.4f);
    part(c, Polygon({{26, 44}, {33, 48}, {26, 56}, {22, 50}}), Hex(0x8a4ad0), 1.4f);
}

// Maps names to drawings, built on first use and then only read. The map sorts its keys, which
// fixes the order used by ItemIconNames. Assigning the same name twice keeps the later drawing.
const std::map<std::string, Draw, std::less<>>& drawings() {
    static const std::map<std::string, Draw, std::less<>> all = [] {
        std::map<std::string, Draw, std::less<>> m;
        for (const auto& [species, look] : fishLooks()) {
            // The closures live as long as the table, so they hold copies of the look and the
            // name. The name is captured as `species = species` because C++17 does not let a
            // lambda capture a structured binding by its plain name.
            const FishLook f = look;
            m["Icon_Ikan" + species] = [f, species = species](IconCanvas& c) {
                FishLook g = f;
                grownFish(c, g);
                if (species == "Arwana") {
                    // These repeat the scale and centre that grownFish picks for a length above
                    // 1.2. For 1.3 the chin lands near (6.4, 34.3), at the front of the body. If
                    // the length in the table falls to 1.2 or less, the barbels no longer fit.
                    const float L = g.length, s = 0.86f;
                    const V at{33 - 2 * L, 33};
                    const Color barbel = Shade(g.back, 0.35f);
                    const V chin = at + V{-21.5f * L * s, 1.5f * s};
                    c.Fill(Stroke({chin, chin + V{-4, -3}}, 1.1f), barbel);
                    c.Fill(Stroke({chin + V{0.5f, 0.5f}, chin + V{-4, -1}}, 1.1f), barbel);
                }
            };
            m["Icon_Bibit" + species] = [f](IconCanvas& c) { fryBag(c, f); };
        }
        m["Icon_NasiGoreng"] = nasiGoreng;
        m["Icon_MieAyam"] = mieAyam;
        m["Icon_SotoAyam"] = sotoAyam;
        m["Icon_PecelLele"] = pecelLele;
        m["Icon_PisangGoreng"] = pisangGoreng;
        m["Icon_SateAyam"] = sateAyam;
        m["Icon_KopiHitam"] = kopiHitam;
        m["Icon_EsTeh"] = esTeh;
        m["Icon_AirMineral"] = airMineral;
        m["Icon_Pelet"] = [](IconCanvas& c) {
            pellets(c, Hex(0xcfa56a), Hex(0xfaf3e0), Hex(0x7a4a22), false);
        };
        m["Icon_PeletPremium"] = [](IconCanvas& c) {
            pellets(c, Hex(0x7a4ab8), Hex(0xfff0b8), Hex(0xd0542a), true);
        };
        m["Icon_Uang"] = banknotes;
        m["Icon_Money"] = money;
        m["Icon_Berlian"] = [](IconCanvas& c) {
            gem(c, Hex(0x5ab8f5), Hex(0x1f5fc0), {31, 34}, 1.05f);
            sparkle(c, {52, 12}, 9);
        };
        m["Icon_Diamond"] = [](IconCanvas& c) { gem(c, Hex(0x6ec6ff), Hex(0x2a6ad0), {32, 30}, 1.2f); };
        m["Icon_Dompet"] = wallet;
        m["Icon_KunciGudang"] = key;
        m["Icon_Lock"] = padlock;
        m["Icon_Kado"] = wrappedGift;
        m["Icon_Apartemen"] = apartmentBlock;
        m["Icon_SampahBotol"] = litterBottle;
        m["Icon_SampahKaleng"] = litterCan;
        m["Icon_SandalJepit"] = flipFlop;
        m["Icon_Kelapa"] = coconut;
        m["Icon_KursiDefault"] = plasticChair;
        m["Icon_KursiKayu"] = woodChair;
        m["Icon_AtapDefault"] = umbrella;
        m["Icon_AtapJerami"] = thatchRoof;
        m["Icon_GerbangDefault"] = ironGate;
        m["Icon_GerbangBambu"] = bambooGate;
        m["Icon_LoketDefault"] = [](IconCanvas& c) {
            booth(c, {Hex(0x4f90c8), Hex(0x7ab4e4), Hex(0x2a5a88)}, Hex(0xd8542a), false);
        };
        m["Icon_LoketKayu"] = [](IconCanvas& c) { booth(c, Wood, Hex(0x6e4220), true); };
        m["Icon_WarungDefault"] = [](IconCanvas& c) { stall(c, false); };
        m["Icon_WarungBambu"] = [](IconCanvas& c) { stall(c, true); };
        m["Icon_TerpalDefault"] = [](IconCanvas& c) { tarp(c, Hex(0x8a9a8a)); };
        m["Icon_TerpalBiru"] = [](IconCanvas& c) { tarp(c, Hex(0x2f74d8)); };
        m["Icon_Terpal"] = tarpTank;
        m["Icon_Lumbo_Skin_Biasa"] = [](IconCanvas& c) { pondRim(c, 0); };
        m["Icon_Lumbo_Skin_Batu"] = [](IconCanvas& c) { pondRim(c, 1); };
        m["Icon_Lumbo_Skin_Kayu"] = [](IconCanvas& c) { pondRim(c, 2); };
        m["Icon_BikeSkin_Default"] = [](IconCanvas& c) { motorbike(c, Hex(0x3a4a6a), 0); };
        m["Icon_BikeSkin_Bebek"] = [](IconCanvas& c) { motorbike(c, Hex(0xd8282a), 1); };
        m["Icon_BikeSkin_Trail"] = [](IconCanvas& c) { motorbike(c, Hex(0x4ab04a), 2); };
        m["Icon_BoatSkin_Default"] = [](IconCanvas& c) { boat(c, false); };
        m["Icon_BoatSkin_Nelayan"] = [](IconCanvas& c) { boat(c, true); };
        const Color skin = Hex(0xc99a72), dark = Hex(0x1c1410);
        // Captures by value: `skin` and `dark` are locals of the function that fills the table,
        // and the drawing runs after they are gone.
        m["Icon_PlayerSkin_Default"] = [=](IconCanvas& c) {
            bust(c, {skin, dark, Hex(0x2a8c99), Hex(0xeae4cc)});
        };
        m["Icon_PlayerSkin_Petani"] = [=](IconCanvas& c) {
            bust(c, {Hex(0xa87a54), dark, Hex(0x8a6a3a), Hex(0xe8d8a8), Outfit::Caping});
        };
        m["Icon_PlayerSkin_Nelayan"] = [=](IconCanvas& c) {
            bust(c, {Hex(0xa87a54), dark, Hex(0xe0662a), Hex(0x244a7a), Outfit::Bucket});
        };
        m["Icon_PlayerSkin_Gendut"] = [=](IconCanvas& c) {
            bust(c, {skin, Hex(0x3a3a3a), Hex(0xf0f0ec), Hex(0xb8b8b0), Outfit::None, 1.25f});
        };
        m["Icon_PlayerSkin_Anak"] = [=](IconCanvas& c) {
            // Only the colours are given by position. The switches are set by name, because
            // reaching them in the list would mean spelling out the hat and width as well.
            Outfit o{Hex(0xdcae84), dark, Hex(0xfafafa), Hex(0xc8282a)};
            o.tie = true;
            bust(c, o);
        };
        m["Icon_PlayerSkin_Kebaya"] = [=](IconCanvas& c) {
            Outfit o{Hex(0xd8a880), dark, Hex(0xc82a3a), Hex(0xf2c94a)};
            o.bun = true;
            o.lace = true;
            o.width = 0.9f;
            bust(c, o);
        };
        m["Icon_PaketPemula"] = [](IconCanvas& c) { giftBox(c, Hex(0x4fae5a), Hex(0xe84a3a), 0); };
        m["Icon_PaketKayu"] = [](IconCanvas& c) { giftBox(c, Wood.light, Hex(0x3f9a3a), 1); };
        m["Icon_PaketPengendara"] = [](IconCanvas& c) { giftBox(c, Hex(0xd83a3a), Hex(0xf2c94a), 2); };
        m["Icon_Misi_Main"] = mainMission;
        m["Icon_Misi_Side"] = sideMission;
        m["icon-interact"] = pointingHand;
        m["icon-dialogue"] = speech;
        m["icon-enter"] = door;
        m["icon-sleep"] = moon;
        m["icon-pickup"] = pickUp;
        m["icon-skin"] = brush;
        return m;
    }();
    return all;
}

} // namespace

// The order is that of the map, sorted by name. PrepareItemIcons and RegisterItemIcons match
// pictures to names by position, so both have to go through this list.
const std::vector<std::string>& ItemIconNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, draw] : drawings())
            out.push_back(name);
        return out;
    }();
    return names;
}

// An unknown name gives a default-made image, not an error. The map's std::less<> lets a
// string_view be looked up without making a string. Each call paints on its own canvas and only
// reads the tables, so the worker and another caller do not disturb each other.
engine::Image DrawItemIcon(std::string_view name) {
    auto it = drawings().find(name);
    if (it == drawings().end()) return {};
    IconCanvas canvas(ItemIconSize);
    it->second(canvas);
    return canvas.ToImage();
}

namespace {

// Holds the worker's result between PrepareItemIcons and RegisterItemIcons. It is valid only from
// the start of the drawing until get() takes the pictures.
std::future<std::vector<engine::Image>>& pending() {
    static std::future<std::vector<engine::Image>> drawing;
    return drawing;
}

// Stops at the first name the texture library does not have, so the worker is not started when
// there is nothing to add.
bool anyMissing() {
    for (const std::string& name : ItemIconNames())
        if (!engine::TextureLibrary::Find(name)) return true;
    return false;
}

} // namespace

// The tables are made before the worker's future: statics go in the reverse order of their
// making, so at exit the future (which waits for a worker still drawing) goes before them.
void PrepareItemIcons() {
    // Called for its effect: it builds the list of names, and through it the drawings and the fish
    // looks.
    ItemIconNames();
    // A second call while a result is waiting does nothing. Replacing the future would first block
    // until the running worker had finished.
    if (pending().valid() || !anyMissing()) return;
    // The launch policy is spelled out because the default may put off the work until get(), which
    // would then draw the pictures on the calling thread.
    pending() = std::async(std::launch::async, [] {
        std::vector<engine::Image> pictures;
        // The full set is drawn, including names already registered, so that positions match the
        // list of names.
        for (const std::string& name : ItemIconNames())
            pictures.push_back(DrawItemIcon(name));
        return pictures;
    });
}

void RegisterItemIcons() {
    const auto& names = ItemIconNames();
    std::vector<engine::Image> drawn;
    // Waits if the worker is still drawing, and passes on any exception it threw. Afterwards the
    // future is no longer valid, so a later PrepareItemIcons can start again.
    if (pending().valid()) drawn = pending().get();
    // A name the library already has keeps its texture, and the picture drawn for it is dropped.
    // Without a prepared result `drawn` is empty, so the missing pictures are drawn here one by
    // one and the call takes longer.
    for (size_t i = 0; i < names.size(); ++i)
        if (!engine::TextureLibrary::Find(names[i]))
            engine::TextureLibrary::Register(names[i],
                                             i < drawn.size() ? std::move(drawn[i]) : DrawItemIcon(names[i]));
}

} // namespace content::art

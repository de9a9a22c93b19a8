/*
 * Turns a node's anchors, pivot, size delta and anchored position into rectangles in local, parent
 * and screen space, and writes the pivot's place into the Transform. Sizes flow from the screen or
 * parent rect down to the child; screen mapping adds the offset and scale of each level. Moves
 * made directly on the Transform are noticed lazily by comparing its local position with the one
 * last written, so code that reads or changes the anchored position adopts them first. Size
 * changes bump one shared version number, which makes cached rects stale.
 */
#include "engine/ui/RectTransform.h"

#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <cmath>
#include <cstring>

namespace engine::ui {

namespace {
// The class is final, so its own name identifies it; cheaper than a dynamic cast.
bool isRectTransform(const Component* c) {
    const char* n = c->TypeName();
    // The pointer comparison settles the usual match cheaply; the text comparison covers equal
    // names stored at different addresses.
    return n == RectTransform::StaticTypeName() || std::strcmp(n, RectTransform::StaticTypeName()) == 0;
}
} // namespace

RectTransform* RectTransform::Of(const GameObject* object) {
    if (!object) return nullptr;
    auto& comps = object->components();
    // Nodes made by the toolkit carry it right after the Transform.
    if (comps.size() > 1 && isRectTransform(comps[1].get()))
        return static_cast<RectTransform*>(comps[1].get());
    for (auto& c : comps)
        if (isRectTransform(c.get())) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

// The cached indices are reused while the component count and the last component's id both match.
// Otherwise the list is rebuilt with one pass of dynamic casts, so later lookups through partAt()
// need only a static cast.
const RectTransform::Parts& RectTransform::parts() const {
    auto& comps = gameObject()->components();
    ObjectId last = comps.empty() ? ObjectId{} : comps.back()->Id();
    if (parts_.count == comps.size() && parts_.last == last) return parts_;
    parts_ = Parts{};
    parts_.count = comps.size();
    parts_.last = last;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        auto* b = dynamic_cast<UiBehaviour*>(comps[i].get());
        if (!b) continue;
        auto index = static_cast<uint16_t>(i);
        parts_.ui.push_back(index);
        if (dynamic_cast<Graphic*>(b)) parts_.graphics.push_back(index);
        if (dynamic_cast<CanvasGroup*>(b)) parts_.groups.push_back(index);
        // The first canvas in component order wins; -1 means none.
        if (parts_.canvas < 0 && dynamic_cast<Canvas*>(b)) parts_.canvas = static_cast<int>(i);
        if (dynamic_cast<RectMask2D*>(b)) parts_.mask = true;
    }
    return parts_;
}

Canvas* RectTransform::canvasHere() const {
    const Parts& p = parts();
    return p.canvas < 0 ? nullptr : partAt<Canvas>(static_cast<uint16_t>(p.canvas));
}

namespace {
// Falls back to a plain component lookup, so a canvas on an object without a rect transform still
// counts in the walks up the tree.
Canvas* canvasOn(const GameObject* g) {
    if (RectTransform* rt = RectTransform::Of(g)) return rt->canvasHere();
    return g->GetComponent<Canvas>();
}
} // namespace

// Looks at the direct parent only: a plain object in between gives null, and the node then
// measures from the screen.
RectTransform* RectTransform::parentRectTransform() const {
    Transform* p = transform()->parent();
    return p ? Of(p->gameObject()) : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (const GameObject* g = gameObject(); g; g = g->parentObject())
        if (auto* c = canvasOn(g)) return c;
    return nullptr;
}

// Keeps walking after a hit, so the topmost canvas is the one left at the end; null when there is
// none.
Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const GameObject* g = gameObject(); g; g = g->parentObject())
        if (auto* c = canvasOn(g)) found = c;
    return found;
}

bool RectTransform::isRootCanvas() const {
    if (parts().canvas < 0) return false;
    for (const GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (canvasOn(g)) return false;
    return true;
}

// A root canvas ignores its parent's rect. It and a node without a UI parent get the screen, with
// the origin at its corner; other nodes get the parent's rect, whose origin is the parent's pivot.
Rect RectTransform::parentSpaceRect() const {
    RectTransform* parent = isRootCanvas() ? nullptr : parentRectTransform();
    if (parent) return parent->rect();
    return {0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// With a parent 800 wide, anchors 0 to 1 and a size delta of -20, the width is 800 * 1 - 20 = 780.
Vector2 RectTransform::sizeIn(const Rect& parent) const {
    return Mul(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

// For a parent spanning -400 to 400, anchors and pivot at 0.5 and an anchored x of 10, the result
// is -400 + 800 * 0.5 + 10 = 10.
Vector2 RectTransform::pivotInParent(const Rect& parent) const {
    adoptTransformMoves();
    Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return parent.min() + Mul(parent.size(), anchor) + anchoredPosition_;
}

void RectTransform::adoptTransformMoves() const {
    Vector3 lp = transform()->localPosition();
    Transform* parent = transform()->parent();
    ObjectId parentId = parent ? parent->Id() : ObjectId{};
    // The first look only records a baseline; there is no earlier write to compare with, so
    // nothing counts as a move.
    if (!writtenKnown_) {
        written_ = {lp.x, lp.y};
        writtenParent_ = parentId;
        writtenKnown_ = true;
        return;
    }
    if (parentId != writtenParent_) {
        // Moved to another parent: the local position it came with is the truth.
        writtenParent_ = parentId;
        written_ = {lp.x, lp.y};
        Rect pr = parentSpaceRect();
        Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
        // This is pivotInParent() solved for the anchored position, so the next write gives back
        // the same local position under the new parent.
        anchoredPosition_ = written_ - pr.min() - Mul(pr.size(), anchor);
        return;
    }
    if (lp.x != written_.x || lp.y != written_.y) {
        // Only the difference is added: written at 10 and found at 25, the anchored position grows
        // by 15.
        anchoredPosition_ += Vector2{lp.x, lp.y} - written_;
        written_ = {lp.x, lp.y};
    }
}

void RectTransform::WriteTransform(const Rect& parent) const {
    Vector2 p = pivotInParent(parent);
    Vector3 lp = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y, lp.z});
    // Remembering the value just written keeps it from being taken for an outside move next time.
    written_ = p;
}

Vector2 RectTransform::anchoredPosition() const {
    adoptTransformMoves();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // A pending change of parent has to be resolved with the old anchors, since the anchored
    // position is worked out from them.
    adoptTransformMoves();
    if (!(min == anchorMin_ && max == anchorMax_)) resized();
    anchorMin_ = min;
    anchorMax_ = max;
    moved();
}
void RectTransform::SetPivot(Vector2 v) {
    adoptTransformMoves();
    if (!(v == pivot_)) resized();
    pivot_ = v;
    moved();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Adopting first uses up a pending move; otherwise moved() would add it on top of the new
    // value.
    adoptTransformMoves();
    anchoredPosition_ = v;
    moved();
}
// The pivot's place in the parent does not depend on the size delta, so the Transform needs no
// write here.
void RectTransform::SetSizeDelta(Vector2 v) {
    if (!(v == sizeDelta_)) resized();
    sizeDelta_ = v;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    resized();
    sizeDelta_ -= d;
    SetAnchoredPosition(anchoredPosition_ + Mul(d, Vector2::one() - pivot_));
}
// The mirror case: the size grows by d and the pivot moves by its share of d, which keeps the
// lower-left corner fixed.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    resized();
    sizeDelta_ += d;
    SetAnchoredPosition(anchoredPosition_ + Mul(d, pivot_));
}

void RectTransform::Stretch() {
    adoptTransformMoves();
    resized();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    moved();
}

namespace {
// Starts above the 0 of a new RectCache, so an unfilled cache never matches.
uint64_t geometryVersion = 1;
}

void RectTransform::MarkGeometryChanged() {
    ++geometryVersion;
}

void RectTransform::resized() {
    ++geometryVersion;
}

Rect RectTransform::rect() const {
    // Kept until any rect in the world changes size, or this node changes parent or screen.
    Transform* parent = transform()->parent();
    ObjectId parentId = parent ? parent->Id() : ObjectId{};
    RectCache& c = rectCache_;
    // The version is shared by all nodes because a stretched rect depends on its ancestors' sizes,
    // not just on its own settings.
    if (c.version == geometryVersion && c.parent == parentId && c.screenWidth == Screen::width() &&
        c.screenHeight == Screen::height())
        return c.rect;
    Vector2 size = sizeIn(parentSpaceRect());
    // Puts the origin at the pivot: width 200 with pivot 0.25 runs from -50 to 150.
    Vector2 min = -Mul(pivot_, size);
    c = {geometryVersion, parentId, Screen::width(), Screen::height(), {min.x, min.y, size.x, size.y}};
    return c.rect;
}

Rect RectTransform::rectInParent() const {
    Rect parent = parentSpaceRect();
    Vector2 size = sizeIn(parent);
    Vector2 p = pivotInParent(parent);
    Vector3 s3 = transform()->localScale();
    Vector2 s{s3.x, s3.y};
    Vector2 lo = -Mul(pivot_, size);
    // MinMax sorts the corners, so a negative scale still gives a non-negative width and height.
    return Rect::MinMax(p + Mul(s, lo), p + Mul(s, lo + size));
}

RectTransform::Affine RectTransform::screenAffine() const {
    // Top down from the root canvas (or the topmost UI node), each rect computed once.
    thread_local std::vector<const RectTransform*> chain;
    chain.clear();
    for (const RectTransform* t = this; t;) {
        chain.push_back(t);
        if (t->isRootCanvas()) break;
        t = t->parentRectTransform();
    }
    Rect parentRect = chain.back()->parentSpaceRect();
    Affine a;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const RectTransform* node = *it;
        Vector2 size = node->sizeIn(parentRect);
        Vector3 s3 = node->transform()->localScale();
        // The pivot goes through the parent's map before the scales are multiplied. With parent
        // offset 100 and scale 2, a pivot at 10 lands on 120, and a node scale of 0.5 makes the
        // combined scale 1.
        a = {a.Apply(node->pivotInParent(parentRect)), Mul(a.scale, {s3.x, s3.y})};
        Vector2 lo = -Mul(node->pivot_, size);
        // The next node down measures from this rect, in this node's own units.
        parentRect = {lo.x, lo.y, size.x, size.y};
    }
    return a;
}

RectTransform::ScreenMap RectTransform::RootScreenMap() const {
    ScreenMap m;
    m.rect = parentSpaceRect();
    return m;
}

RectTransform::ScreenMap RectTransform::ScreenMapUnder(const ScreenMap& parent) const {
    // The steps of screenAffine() for one node.
    Vector2 size = sizeIn(parent.rect);
    Vector3 s3 = transform()->localScale();
    Affine a{parent.offset, parent.scale};
    ScreenMap m;
    m.offset = a.Apply(pivotInParent(parent.rect));
    m.scale = Mul(a.scale, {s3.x, s3.y});
    Vector2 lo = -Mul(pivot_, size);
    m.rect = {lo.x, lo.y, size.x, size.y};
    return m;
}

bool RectTransform::AddLayoutInputs(LayoutInputs& out) const {
    out.Add(Id().index);
    out.Add(Id().generation);
    out.Add(anchorMin_);
    out.Add(anchorMax_);
    out.Add(pivot_);
    out.Add(anchoredPosition_);
    out.Add(sizeDelta_);
    // A move from elsewhere shows as a position other than the one last written.
    Vector3 lp = transform()->localPosition();
    out.Add(lp.x);
    out.Add(lp.y);
    Transform* parent = transform()->parent();
    // Records whether a move or change of parent is still waiting to be adopted, which the
    // position alone would not show.
    out.Add(writtenKnown_ && writtenParent_ == (parent ? parent->Id() : ObjectId{}) && lp.x == written_.x &&
            lp.y == written_.y);
    const Parts& p = parts();
    out.Add(static_cast<uint32_t>(p.count));
    bool known = true;
    for (uint16_t i : p.ui) {
        const UiBehaviour* b = partAt(i);
        out.Add(b->enabled());
        // The call stands left of the && so that later components still add their inputs after one
        // has returned false.
        known = b->AddLayoutInputs(out) && known;
    }
    return known;
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
    return screenAffine().Apply(local);
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
    Affine a = screenAffine();
    // An axis scaled to almost nothing cannot be inverted; it yields 0 instead of a huge or
    // infinite coordinate.
    auto inv = [](float v) { return std::fabs(v) < 1e-12f ? 0.f : 1.f / v; };
    Vector2 d = screen - a.offset;
    return {d.x * inv(a.scale.x), d.y * inv(a.scale.y)};
}

Vector2 RectTransform::screenScale() const {
    return screenAffine().scale;
}

Rect RectTransform::screenRect() const {
    Affine a = screenAffine();
    Rect r = rect();
    return Rect::MinMax(a.Apply(r.min()), a.Apply(r.max()));
}

std::array<Vector2, 4> RectTransform::screenCorners() const {
    Rect r = screenRect();
    return {Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
            Vector2{r.xMax(), r.yMin()}};
}

Vector3 RectTransform::worldPosition() const {
    Vector2 p = screenPosition();
    return {p.x, p.y, transform()->position().z};
}

void RectTransform::SetScreenPosition(Vector2 screen) {
    Vector2 now = screenPosition();
    RectTransform* parent = isRootCanvas() ? nullptr : parentRectTransform();
    // The anchored position is in parent units, so the pixel distance is divided by the parent's
    // scale: 30 pixels at scale 2 is a move of 15. On an axis with almost no scale the node stays
    // put.
    Vector2 scale = parent ? parent->screenScale() : Vector2::one();
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? 0.f : a / b; };
    Vector2 d = screen - now;
    SetAnchoredPosition(anchoredPosition() + Vector2{div(d.x, scale.x), div(d.y, scale.y)});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect parent = parentSpaceRect();
    float spread = AxisValue(anchorMax_, i) - AxisValue(anchorMin_, i);
    // The anchors already supply part of the size. With a parent 400 wide and anchors 0.25 to 0.75
    // they give 200, so a size of 250 needs a delta of 50.
    float delta = size - parent.size(i) * spread;
    if (delta != AxisValue(sizeDelta_, i)) resized();
    SetAxisValue(sizeDelta_, i, delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    adoptTransformMoves();
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float a = fromEnd ? 1.f : 0.f;
    if (AxisValue(anchorMin_, axis) != a || AxisValue(anchorMax_, axis) != a ||
        AxisValue(sizeDelta_, axis) != size)
        resized();
    SetAxisValue(anchorMin_, axis, a);
    SetAxisValue(anchorMax_, axis, a);
    SetAxisValue(sizeDelta_, axis, size);
    float piv = AxisValue(pivot_, axis);
    // The position is that of the pivot, not the edge. For the right edge with inset 10, size 100
    // and pivot 0.5 it is -10 - 50 = -60; for the left edge it is 10 + 50 = 60.
    float pos = fromEnd ? -inset - size * (1.f - piv) : inset + size * piv;
    SetAxisValue(anchoredPosition_, axis, pos);
    moved();
}

} // namespace engine::ui

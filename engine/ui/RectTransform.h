#pragma once
// The rectangle of a user-interface node, beside the object's Transform.
//
// Spaces:
// - Local space of a node: its own units, origin at its pivot; rect() is the rectangle there.
// - Parent space: the parent node's local space (for a top node, the screen).
// - Screen space: pixels, origin at the bottom-left corner of the screen, y up. Pointer input
//   uses the same space. A root canvas covers the screen and scales its tree by its scale
//   factor; each node's Transform scale (x, y) scales its subtree about its pivot. Rotation
//   is not taken into account.
//
// The pivot sits at anchorReference + anchoredPosition in parent space, where anchorReference
// is the point between the anchors given by the pivot; the size is
// parentSize * (anchorMax - anchorMin) + sizeDelta.
//
// The Transform's local position holds the pivot's position in parent space, so for a tree
// under a root canvas that is a scene root, Transform::position() is the screen position of
// the pivot (x, y). Setters here write it at once; the layout pass refreshes it for every node.
// A write to the Transform's local position from elsewhere (a tween, a burst effect) is taken
// over as a move of anchoredPosition; after a change of parent the local position the node
// came with is kept (so SetParent with worldPositionStays keeps its place on screen).
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiBehaviour.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine::ui {

class Canvas;
class UiBehaviour;

enum class Edge { Left, Right, Top, Bottom };

class RectTransform final : public Component {
    ENGINE_TYPE(RectTransform)

public:
    // The node's rect transform (null for an object that is not a UI node).
    static RectTransform* Of(const GameObject* object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Corner offsets from the anchors: lower-left and upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Stretches over the whole parent (anchors 0..1, no offsets).
    void Stretch();

    // Local space: origin at the pivot.
    Rect rect() const;
    // The rect as the parent sees it (its local space), scale included.
    Rect rectInParent() const;
    // The rect in screen pixels.
    Rect screenRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
    std::array<Vector2, 4> screenCorners() const;
    Vector2 LocalToScreen(Vector2 local) const;
    Vector2 ScreenToLocal(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const { return screenRect().Contains(screen); }
    // The pivot in screen pixels; the node's position in world space as well (see above).
    Vector2 screenPosition() const { return LocalToScreen({}); }
    Vector3 worldPosition() const;
    // Moves the node so that its pivot lands on a screen point.
    void SetScreenPosition(Vector2 screen);
    // Screen pixels per local unit.
    Vector2 screenScale() const;

    // Sets the size on one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the axis to one parent edge, `inset` away from it, with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rect transform of the parent object, if it is a UI node.
    RectTransform* parentRectTransform() const;
    // The nearest canvas on this object or above; the root canvas of the tree.
    Canvas* canvas() const;
    Canvas* rootCanvas() const;
    // This node is a root canvas: it covers the screen whatever its parents.
    bool isRootCanvas() const;

    // Layout sizes gathered by the last layout pass: min, preferred, flexible per axis.
    struct LayoutSizes {
        float min[2] = {0, 0};
        float preferred[2] = {0, 0};
        float flexible[2] = {0, 0};
    };
    const LayoutSizes& layoutSizes() const { return layout_; }
    LayoutSizes& mutableLayoutSizes() { return layout_; }

    // The UI components of this node, by their index in the object's component list; looked
    // up again whenever that list changes.
    struct Parts {
        std::size_t count = SIZE_MAX;
        ObjectId last;
        std::vector<uint16_t> ui, graphics, groups;
        int canvas = -1;
        bool mask = false;
    };
    const Parts& parts() const;
    template <class T = UiBehaviour> T* partAt(uint16_t index) const {
        return static_cast<T*>(gameObject()->components()[index].get());
    }
    Canvas* canvasHere() const;

    // Screen mapping for walks down a tree: the local-to-screen map of a node and its rect in
    // its own units. Root(): what a root canvas or top node measures from (the screen); Under()
    // gives this node's from its parent's, the same numbers screenRect() works out bottom up.
    struct ScreenMap {
        Vector2 offset;
        Vector2 scale{1, 1};
        Rect rect;
        Rect screenRect() const {
            return Rect::MinMax(offset + Mul(scale, rect.min()), offset + Mul(scale, rect.max()));
        }
    };
    ScreenMap RootScreenMap() const;
    ScreenMap ScreenMapUnder(const ScreenMap& parent) const;

    // Adds what the layout pass reads of this node (rect settings, position, components and
    // their layout settings) without adopting pending moves; false when a component cannot tell.
    bool AddLayoutInputs(LayoutInputs& out) const;

    // Tells cached rects that something they depend on changed outside the setters here (a
    // canvas came or went).
    static void MarkGeometryChanged();

    // The parent-space rect the anchors refer to.
    Rect parentSpaceRect() const;
    // Writes the pivot's parent-space position into the Transform; `parent` is parentSpaceRect().
    void WriteTransform(const Rect& parent) const;
    void WriteTransform() const { WriteTransform(parentSpaceRect()); }

private:
    struct Affine {
        Vector2 offset;
        Vector2 scale{1, 1};
        Vector2 Apply(Vector2 p) const { return offset + Mul(scale, p); }
    };
    Affine screenAffine() const;
    Vector2 pivotInParent(const Rect& parent) const;
    Vector2 sizeIn(const Rect& parent) const;
    void adoptTransformMoves() const;
    void moved() { WriteTransform(); }
    void resized();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.f, 100.f};
    mutable Vector2 written_;
    mutable ObjectId writtenParent_;
    mutable bool writtenKnown_ = false;
    LayoutSizes layout_;
    mutable Parts parts_;
    struct RectCache {
        uint64_t version = 0;
        ObjectId parent;
        int screenWidth = 0, screenHeight = 0;
        Rect rect;
    };
    mutable RectCache rectCache_;
};

} // namespace engine::ui

#pragma once
// The user-interface system: lays out the root canvases whose layout inputs changed (a rect, a
// text, a layout or fitter setting, an object shown or hidden, the screen size), routes pointer and
// keyboard input to the controls, answers raycasts, and lists what to draw.
//
// Pointer routing (mouse button 0 and every touch; other mouse buttons are not for the UI):
// - a raycast finds the topmost graphic under the point: root canvases by sort order, then
//   each tree in drawing order (a child over its parent, a later sibling over an earlier one).
//   A graphic counts when it is a raycast target, enabled, active in the hierarchy, not
//   destroyed, inside every RectMask2D above it, and its canvas groups block raycasts and
//   leave it an alpha above 0;
// - on press, the nearest click handler (Button, Toggle, InputField) and drag handler
//   (Slider, ScrollRect) on the hit object or its parents are noted; the press gives the
//   keyboard to that click handler if it takes it (an input field), else to nobody;
// - on release, the click reaches the noted handler if the release hits the same handler
//   and no drag began. A hit on a graphic with no handler above it goes nowhere: it blocks;
// - a drag begins once the pointer moves 10 pixels from the press (sliders: at once).
// Typed text and keys go to the selected control. Every call into a control is guarded: a
// failing listener is logged and the frame goes on.
//
// The first enabled canvas of a world adds this system (and the input system) to the world.
// World systems must not be added while the world runs its systems, so a world whose first
// canvas could come from inside a system callback (a tween's completion, a click) should call
// Ensure when it is set up; scene builders and component calls are safe.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Canvas;
class UiBehaviour;

// One thing to draw, in drawing order.
struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    Handle<GameObject> node;
    Rect screenRect;
    Rect clip; // screen rect to clip to
    bool clipped = false;
    Color color;             // alpha already multiplied by the canvas groups
    std::string_view sprite; // images; the Image's own string, valid until the UI changes
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f;
    // Texts: plain lines as wrapped, the Text's own; valid until the UI changes.
    const std::vector<std::string>* lines = nullptr;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

class UiSystem : public System {
public:
    static constexpr float kDragThreshold = 10.f;

    explicit UiSystem(World& world);
    ~UiSystem() override;
    // Adds the UI system, after the input system it reads (World::GetSystem calls it).
    static UiSystem& AddTo(World& world);
    // The current world's UI system, or null.
    static UiSystem* Current();

    void LateUpdate() override;
    void OnSceneUnloading(Scene& scene) override;

    // Layout of every root canvas, now.
    void RebuildLayout();
    // Lays out the root canvases whose layout inputs changed since their last pass (the frame's
    // late update and the first input of a frame do this).
    void UpdateLayout();
    // Layout passes run so far, one per canvas laid out (tests and benchmarks).
    uint64_t layoutPasses() const { return layoutPasses_; }

    // Graphics under a screen point, topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screen);
    Graphic* Raycast(Vector2 screen);
    bool IsPointerOverUI(Vector2 screen);
    // Over the UI at the mouse position, or at any current touch.
    bool IsPointerOverGameObject();

    GameObject* currentSelectedGameObject() const;
    // Selects the first control on the object that takes the keyboard (null: none).
    void SetSelectedGameObject(GameObject* object);
    void Select(UiBehaviour* control);

    // Where the last pointer release sent its click (null when it reached no handler).
    GameObject* lastClickTarget() const { return lastClick_.Get(); }
    // The same as an id, still readable once the object has gone (a click that closed its
    // popup), and the number of clicks delivered so far.
    ObjectId lastClickId() const { return lastClickId_; }
    uint64_t clickCount() const { return clickCount_; }
    // The object whose graphic the last press hit (null: nothing).
    GameObject* lastPressHit() const { return lastPressHit_.Get(); }

    // Root canvases in drawing order (bottom first).
    std::vector<Canvas*> RootCanvases() const;
    std::vector<UiDrawItem> CollectDrawList() const;

    // Used by Canvas.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Routes one applied input event (the input system calls this in phase 3).
    void Route(const InputEvent& event);

private:
    struct Pointer {
        Handle<UiBehaviour> click;
        Handle<UiBehaviour> drag;
        Vector2 pressPosition;
        Vector2 lastPosition;
        bool pressed = false;
        bool dragging = false;
    };
    void pointerDown(int id, Vector2 p);
    void pointerMove(int id, Vector2 p);
    void pointerUp(int id, Vector2 p, bool cancelled);
    struct Root {
        Handle<Canvas> canvas;
        LayoutInputs inputs;  // as the last pass left them
        bool settled = false; // the last pass changed nothing: no pass until the inputs change
    };
    void layoutBeforeInput();
    // The root canvases in drawing order, sorted again only when a canvas came, went, moved
    // in or out of another canvas or changed its sort order.
    const std::vector<Root>& roots() const;
    bool gatherInputs(const RectTransform* rt, LayoutInputs& out) const;
    void layOut(Root& root);
    template <class F> void guard(const char* what, F&& fn);

    World& world_;
    std::vector<Handle<Canvas>> canvases_;
    mutable std::vector<Root> roots_;
    mutable std::vector<uint32_t> rootsKey_, keyScratch_;
    LayoutInputs scratch_;
    uint64_t layoutPasses_ = 0;
    std::map<int, Pointer> pointers_;
    Handle<UiBehaviour> selected_;
    Handle<GameObject> lastClick_;
    ObjectId lastClickId_;
    uint64_t clickCount_ = 0;
    Handle<GameObject> lastPressHit_;
    int64_t inputLayoutFrame_ = -1;
};

// Static reads for game code, on the current world's UI system (false or null without one).
struct EventSystem {
    static bool IsPointerOverGameObject();
    static bool IsPointerOverUI(Vector2 screen);
    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* object);
};

} // namespace engine::ui

#pragma once
#include "engine/tween/TweenTargets.h"
// Canvas: the root of a user-interface tree, drawn over the 3D scene and covering the screen.
// CanvasGroup: alpha, interactable and raycast blocking for a whole subtree.
#include "engine/ui/Rect.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

enum class CanvasScaleMode {
    ConstantPixelSize, // scale factor = constantScaleFactor
    ScaleWithScreenSize,
};

// A root canvas (one with no canvas above it) lays its tree out in canvas units: the screen
// divided by the scale factor, so at the reference resolution one unit is one pixel. With
// ScaleWithScreenSize the factor blends width and height ratios geometrically:
// 2^lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight).
// Root canvases draw (and take clicks) by sortOrder, higher on top; with equal sort orders the
// canvas made later is on top. A canvas below another canvas is an ordinary node.
class Canvas : public UiBehaviour {
    ENGINE_TYPE(Canvas)

public:
    Vector2 referenceResolution{1280.f, 720.f};
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1.f;
    int sortOrder = 0;

    float scaleFactor() const;
    bool isRootCanvas() const;
    // Fits a root canvas's rect to the screen (the layout pass does this every frame).
    void ApplyScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnDisable() override;
};

// Alpha multiplies down the tree (through nested groups, unless one ignores its parents).
// interactable false makes every selectable below non-interactable; blocksRaycasts false lets
// clicks pass through every graphic below. A subtree whose alpha comes to 0 is invisible and
// takes no clicks. A disabled group has no effect.
class CanvasGroup : public UiBehaviour, public AlphaTarget {
    ENGINE_TYPE(CanvasGroup)

public:
    float tweenAlpha() const override { return alpha_; }
    void SetTweenAlpha(float a) override { SetAlpha(a); }
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

private:
    float alpha_ = 1.f;
};

// What the canvas groups on an object and above it say.
struct GroupState {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject* object);
// Combines the enabled groups of one object into the state passed down from its parent.
GroupState ApplyGroups(const GameObject* object, GroupState fromParent);

} // namespace engine::ui

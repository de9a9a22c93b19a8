/*
 * Works out a canvas's scale factor and fits root canvases to the screen, and folds canvas groups
 * into one state per object. Enabling and disabling add the canvas to the UI system and take it
 * off. A group state is built from the root downwards, one object at a time.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <vector>

namespace engine::ui {

float Canvas::scaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return constantScaleFactor > 0 ? constantScaleFactor : 1.f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
    // With a 2560x720 screen, a 1280x720 reference and match 0.5, w is 1 and h is 0, so the factor
    // is 2^0.5, about 1.41.
    float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(w, h, Mathf::Clamp01(matchWidthOrHeight)));
}

bool Canvas::isRootCanvas() const {
    RectTransform* rt = rectTransform();
    return rt && rt->isRootCanvas();
}

void Canvas::ApplyScreen() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    float s = scaleFactor();
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    transform()->SetLocalScale({s, s, 1.f});
    rt->SetAnchors({0, 0}, {0, 0});
    // Size is in canvas units, position in pixels: at 2560x1440 and factor 2 the size is 1280x720,
    // which the scale brings back to the full screen.
    rt->SetSizeDelta(screen / s);
    rt->SetAnchoredPosition(Mul(rt->pivot(), screen));
}

void Canvas::Awake() {
    RectTransform::MarkGeometryChanged(); // rects below now measure from this canvas
    ApplyScreen();
}

void Canvas::OnDestroy() {
    RectTransform::MarkGeometryChanged();
}

void Canvas::OnEnable() {
    world().GetSystem<UiSystem>().AddCanvas(this);
}

void Canvas::OnDisable() {
    if (auto* ui = world().FindSystem<UiSystem>()) ui->RemoveCanvas(this);
}

namespace {
void apply(const CanvasGroup* g, GroupState& state) {
    if (!g->enabled()) return;
    // The reset comes first, so the group's own values still count: 0.5 under a parent's 0.5 gives
    // 0.25, or 0.5 when it ignores parents.
    if (g->ignoreParentGroups) state = GroupState{};
    state.alpha *= g->alpha();
    state.interactable = state.interactable && g->interactable;
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
}
} // namespace

GroupState ApplyGroups(const GameObject* object, GroupState state) {
    if (RectTransform* rt = RectTransform::Of(object)) {
        for (uint16_t i : rt->parts().groups)
            apply(rt->partAt<CanvasGroup>(i), state);
        return state;
    }
    for (auto& c : object->components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) apply(g, state);
    return state;
}

GroupState GroupStateOf(const GameObject* object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = object; g; g = g->parentObject())
        chain.push_back(g);
    GroupState state;
    // Root first, because an ignoring group must drop only what lies above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        state = ApplyGroups(*it, state);
    return state;
}

} // namespace engine::ui

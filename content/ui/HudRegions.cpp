/*
 * Turns the region constants into anchor offsets for one menu node, then leaves the fitting of its
 * window to ShrinkToFit.
 */
#include "content/ui/HudRegions.h"

#include "engine/core/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShrinkToFit.h"

namespace content::hud {

void PlaceInWindowRegion(engine::ui::RectTransform* menuRoot, engine::ui::RectTransform* window,
                         bool mapInReach) {
    const bool touch = engine::Application::platform() == engine::RuntimePlatform::Android;
    const float bottom = mapInReach ? InteractTop : 0;
    const float right = mapInReach && touch ? TouchActionsWidth : 0;
    menuRoot->Stretch();
    // The left inset is 16 + 278 = 294 and the top inset 80; the max offsets are negative because
    // they run inward from the top right corner.
    menuRoot->SetOffsetMin({Edge + SceneButtonsSize.x, bottom});
    menuRoot->SetOffsetMax({-right, -TopStrip});
    auto* fit = menuRoot->gameObject()->GetComponent<engine::ui::ShrinkToFit>();
    if (!fit) fit = menuRoot->gameObject()->AddComponent<engine::ui::ShrinkToFit>();
    fit->content = window;
    fit->margin = Gap;
}

} // namespace content::hud

/*
 * Hit-tests a graphic against its node's screen rect; without a node, it misses.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Graphic::Raycast(Vector2 screen) const {
    RectTransform* rt = rectTransform();
    return rt && Raycast(screen, rt->screenRect());
}

} // namespace engine::ui

/*
 * Supplies a template for a black, 70 percent opaque image that is also a button, and an index map
 * that lists both components on the same root object.
 */
#include "content/ui/DarkBackground.h"

#include "engine/scene/Transform.h"
#include "engine/ui/UiFactory.h"

namespace content {

engine::Template DarkBackgroundTemplate() {
    return {"DarkBG", [](engine::Transform* parent) {
                engine::ui::Image* bg =
                    engine::ui::CreateImage("DarkBG", parent, {}, engine::Color(0, 0, 0, 0.7f));
                // Created with an empty size because stretching takes the size from the parent.
                bg->rectTransform()->Stretch();
                auto* button = bg->gameObject()->AddComponent<engine::ui::Button>();
                button->targetGraphic = bg;
                return bg->gameObject();
            }};
}

IndexMap DarkBackgroundIndexMap() {
    IndexMap map{"DarkBG", {}};
    map.Add<engine::ui::Image>("", "DarkBG").Add<engine::ui::Button>("", "DarkBG");
    return map;
}

} // namespace content

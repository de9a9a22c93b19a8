/*
 * Finds a component's RectTransform by looking it up on its object.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* UiBehaviour::rectTransform() const {
    return RectTransform::Of(gameObject());
}

} // namespace engine::ui

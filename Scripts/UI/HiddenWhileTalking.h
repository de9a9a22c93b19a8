#pragma once
// Hides its object's UI while a conversation is open: the scene buttons would otherwise stay
// drawn under the panel, and once its choices wait for a click they could open a screen over it.
// Needs a CanvasGroup on the same object (added at creation when missing).
#include "engine/scene/Component.h"

class HiddenWhileTalking : public engine::Component {
    ENGINE_TYPE(HiddenWhileTalking)

public:
    void Awake() override;
    void LateUpdate() override;
};

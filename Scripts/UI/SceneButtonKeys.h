#pragma once
// Number keys for the scene buttons on the desktop: key 1 presses the first button of the
// column, 2 the second, and so on, while no screen is shown. Each button carries its number.
#include "engine/scene/Component.h"

class SceneButtonKeys : public engine::Component {
    ENGINE_TYPE(SceneButtonKeys)

public:
    // The key that presses the button at this place in the column ("1" for the first).
    static std::string KeyOf(int index) { return std::to_string(index + 1); }

    void Update() override;
};

#pragma once
// A label that shows the diamond balance, with digit groups and no unit, and follows its changes.
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <cstdint>

class DiamondText : public engine::Component {
    ENGINE_TYPE(DiamondText)
public:
    engine::Handle<engine::ui::Text> text;

    void Awake() override;
    void Start() override;
    void Show(int64_t balance);
};

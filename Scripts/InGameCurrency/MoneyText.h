#pragma once
// A label that shows the money balance and follows its changes.
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <cstdint>

class MoneyText : public engine::Component {
    ENGINE_TYPE(MoneyText)
public:
    enum class MoneyFormat { Long = 0, Short = 1 };
    MoneyFormat Format = MoneyFormat::Long;
    engine::Handle<engine::ui::Text> text;

    void Awake() override;
    void Start() override;
    void Show(int64_t balance);
};

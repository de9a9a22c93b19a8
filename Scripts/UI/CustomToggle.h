#pragma once
// The on and off pictures of a toggle on the same object: OnObj shows while it is on, OffObj
// while it is off.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class CustomToggle : public engine::Component {
    ENGINE_TYPE(CustomToggle)

public:
    engine::Handle<engine::GameObject> OnObj;
    engine::Handle<engine::GameObject> OffObj;

    void OnEnable() override;
    void Toggle(bool isOn);
};

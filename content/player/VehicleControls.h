#pragma once
// The on-screen controls a ridden vehicle shows under the player's ControlMenu/Vehicle:
// 0 Steering (left and right), 1 Throttle (gas and reverse), 2 LookArea, built hidden; the
// vehicle shows them while ridden. The steering's output drives the body's move input.
#include "content/player/PlayerRig.h"
#include "engine/core/Math.h"

class BodyInput;
class UIVirtualSteer;

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
}
} // namespace engine

namespace content {

struct VehicleControls {
    engine::GameObject* menu = nullptr;            // the player's ControlMenu, if any
    engine::ui::RectTransform* controls = nullptr; // empty when the menu has no vehicle slot
    UIVirtualSteer* steer = nullptr;
};

VehicleControls BuildVehicleControls(const char* name, const PlayerRig& rig, BodyInput* input,
                                     engine::Vector2 leftAt, engine::Vector2 rightAt, const char* gasText);

} // namespace content

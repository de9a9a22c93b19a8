/*
 * Fills the vehicle slot of the player's ControlMenu with steering, throttle and look controls and
 * connects them to a body's input. The buttons report to one shared UIVirtualSteer, whose output
 * event is passed on to MoveInput; the look area feeds the player's MobileInputs instead.
 */
#include "content/player/VehicleControls.h"

#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Controller/OnScreenControls.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/UI/Virtual/UIVirtualSteer.h"
#include "Scripts/UI/Virtual/UIVirtualSteerButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content {

using namespace engine;
using namespace engine::ui;

VehicleControls BuildVehicleControls(const char* name, const PlayerRig& rig, BodyInput* input, Vector2 leftAt,
                                     Vector2 rightAt, const char* gasText) {
    VehicleControls out;
    PlayerController* player = rig.player;
    out.menu = player ? player->ControlMenu.Get() : nullptr;
    // The slot is child 1, in the order PlacePlayerRig creates. Without it nothing is built:
    // controls and steer stay null though menu may be set, so callers must test controls.
    Transform* vehicle =
        out.menu && out.menu->transform()->childCount() > 1 ? out.menu->transform()->GetChild(1) : nullptr;
    if (!vehicle) return out;
    RectTransform* controls = CreateNode(name, vehicle);
    controls->Stretch();
    auto* steer = controls->gameObject()->AddComponent<UIVirtualSteer>();
    // The handle is resolved at each event, so output is dropped once the input is gone.
    steer->steerOutputEvent.AddPersistentListener(input, [h = Handle<BodyInput>(input)](Vector2 v) {
        if (BodyInput* in = h.Get()) in->MoveInput(v);
    });
    // One point serves as both anchors, so a button keeps its size and is placed from that corner:
    // Gas at height 260 covers 200 to 320, Brake at 120 covers 60 to 180.
    auto hold = [&](Transform* parent, const char* node, const char* text, Vector2 at, SteerButtonType type,
                    Vector2 anchor) {
        Image* img =
            CreateImage(node, RectTransform::Of(parent->gameObject()), {120, 120}, {0.1f, 0.1f, 0.1f, 0.55f});
        img->rectTransform()->SetAnchors(anchor, anchor);
        img->rectTransform()->SetAnchoredPosition(at);
        Text* t = CreateText("Text", img, text, 22);
        t->rectTransform()->Stretch();
        t->alignment = TextAnchor::MiddleCenter;
        t->raycastTarget = false;
        auto* b = img->gameObject()->AddComponent<UIVirtualSteerButton>();
        b->ButtonType = type;
        b->TargetSteer = steer;
    };
    RectTransform* steering = CreateNode("Steering", controls->transform());
    steering->Stretch();
    hold(steering->transform(), "Left", "<", leftAt, SteerButtonType::Left, {0, 0});
    hold(steering->transform(), "Right", ">", rightAt, SteerButtonType::Right, {0, 0});
    RectTransform* throttle = CreateNode("Throttle", controls->transform());
    throttle->Stretch();
    hold(throttle->transform(), "Gas", gasText, {-120, 260}, SteerButtonType::Accelerate, {1, 0});
    hold(throttle->transform(), "Brake", "Mundur", {-120, 120}, SteerButtonType::Brake, {1, 0});
    // Transparent touch surface. The zero offsets let the anchors set its size: a middle strip
    // above the lower 35 percent.
    Image* look = CreateImage("LookArea", controls, {640, 720}, {0, 0, 0, 0});
    look->rectTransform()->SetAnchors({0.35f, 0.35f}, {0.75f, 1});
    look->rectTransform()->SetOffsetMin({0, 0});
    look->rectTransform()->SetOffsetMax({0, 0});
    if (player) look->gameObject()->AddComponent<VirtualLookArea>()->Inputs = player->mobileInputs;
    out.controls = controls;
    out.steer = steer;
    return out;
}

} // namespace content

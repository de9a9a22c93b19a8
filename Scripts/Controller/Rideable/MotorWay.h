#pragma once
// A road exit at one end of a map's road, on the layer "MotorWay". Only the motorbike's ray
// offers it (the player's probe never finds this layer): the button shows `MapName` and
// taking it raises `OnLoadMap` (the scene's steps) and loads that map through the transition.
// `ArrivalPoint` names the point of the next map where the rider comes in.
#include "Scripts/Manager/IInteractable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <string>

class MotorWay : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(MotorWay)

public:
    // The cross-scene message holding the arrival point's path on the next map.
    static constexpr const char* ArrivalMessage = "MotorWayArrival";

    std::string MapName;
    engine::Event<> OnLoadMap;
    std::string ArrivalPoint;

    std::string InteractLabel() const override { return MapName; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::EnterRoom;
    }
    // The offer is made by the bike only.
    void Interact() override {}

    void Enter(Rivadan::Interaction::IInteractable* interactable);
};

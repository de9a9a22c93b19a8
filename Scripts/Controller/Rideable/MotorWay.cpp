/*
 * Sends the arrival point first, then runs the OnLoadMap listeners, and only after both asks the
 * transition to load the map.
 */
#include "Scripts/Controller/Rideable/MotorWay.h"

#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/UI/TransitionUI.h"
#include "framework/instance/Instance.h"

void MotorWay::Enter(Rivadan::Interaction::IInteractable*) {
    if (auto* messages = Instance::Find<Rivadan::Gameplay::CrossSceneMessage>())
        messages->Send(ArrivalMessage, ArrivalPoint);
    OnLoadMap.Invoke();
    TransitionUI::LoadMap(MapName);
}

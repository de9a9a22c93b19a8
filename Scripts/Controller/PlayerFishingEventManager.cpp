/*
 * Passes a throw on to the linked controller, or does nothing without one.
 */
#include "Scripts/Controller/PlayerFishingEventManager.h"

#include "Scripts/Controller/FishingController.h"

void PlayerFishingEventManager::Throw() {
    if (FishingController* c = Controller.Get()) c->Throw();
}

/*
 * Passes an interaction on to the owning fisher's fishing state, and does nothing once that fisher
 * is gone.
 */
#include "Scripts/Lumbo/FisherRequestFoodController.h"

#include "Scripts/Lumbo/Fisher.h"

FisherState_Fishing* FisherRequestFoodController::FishingState() const {
    Fisher* f = Owner.Get();
    return f ? &f->FishingState : nullptr;
}

void FisherRequestFoodController::Interact() {
    if (FisherState_Fishing* state = FishingState()) state->ServiceRequest();
}

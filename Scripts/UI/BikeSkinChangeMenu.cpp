/*
 * Answers the wardrobe's questions from the linked bike, with an empty list or null when there is
 * none.
 */
#include "Scripts/UI/BikeSkinChangeMenu.h"

#include "Scripts/Controller/Rideable/MotorBike.h"
#include "Scripts/Data/UserData.h"
#include "framework/instance/Instance.h"

void BikeSkinChangeMenu::SyncOwned() {
    if (MotorBike* b = Bike.Get()) b->SyncOwnedSkins();
}

std::vector<const BikeSkin*> BikeSkinChangeMenu::Owned() const {
    MotorBike* b = Bike.Get();
    return b ? b->OwnedSkins : std::vector<const BikeSkin*>{};
}

const BikeSkin* BikeSkinChangeMenu::Current() const {
    MotorBike* b = Bike.Get();
    return b ? b->CurrentSkin : nullptr;
}

// The key is saved before the bike changes. Each step needs only its own object, so a missing bike
// still leaves the choice saved. The skin must not be null.
void BikeSkinChangeMenu::Apply(const BikeSkin* skin) {
    if (auto* data = Instance::Find<Velkor::Data::UserData>()) {
        data->CurrentBike = skin->Key;
        data->Save();
    }
    if (MotorBike* b = Bike.Get()) b->ChangeSkin(skin);
}

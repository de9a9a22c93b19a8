/*
 * Answers the wardrobe's questions from the linked boat, with an empty list or null when there is
 * none.
 */
#include "Scripts/UI/BoatSkinChangeMenu.h"

#include "Scripts/Controller/Rideable/Boat.h"
#include "Scripts/Data/UserData.h"
#include "framework/instance/Instance.h"

void BoatSkinChangeMenu::SyncOwned() {
    if (::Boat* b = Boat.Get()) b->SyncOwnedSkins();
}

std::vector<const BoatSkin*> BoatSkinChangeMenu::Owned() const {
    ::Boat* b = Boat.Get();
    return b ? b->OwnedSkins : std::vector<const BoatSkin*>{};
}

const BoatSkin* BoatSkinChangeMenu::Current() const {
    ::Boat* b = Boat.Get();
    return b ? b->CurrentSkin : nullptr;
}

// The key is saved before the model changes. Each step needs only its own object, so a missing
// boat still leaves the choice saved. The skin must not be null.
void BoatSkinChangeMenu::Apply(const BoatSkin* skin) {
    if (auto* data = Instance::Find<Velkor::Data::UserData>()) {
        data->CurrentBoat = skin->Key;
        data->Save();
    }
    if (::Boat* b = Boat.Get()) b->ChangeSkin(skin);
}

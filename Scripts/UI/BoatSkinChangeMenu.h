#pragma once
// The boat wardrobe: applying a skin saves its key as UserData.CurrentBoat and puts the new
// model on the boat.
#include "Scripts/ScriptableObjects/BoatSkin.h"
#include "Scripts/UI/SkinWardrobe.h"

class Boat;

class BoatSkinChangeMenu : public SkinWardrobe<BoatSkin> {
    ENGINE_TYPE(BoatSkinChangeMenu)

public:
    engine::Handle<::Boat> Boat;

    const char* ScreenName() const override { return "boat"; }
    void SyncOwned() override;
    std::vector<const BoatSkin*> Owned() const override;
    const BoatSkin* Current() const override;
    void Apply(const BoatSkin* skin) override;
};

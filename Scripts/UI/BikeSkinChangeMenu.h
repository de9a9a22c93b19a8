#pragma once
// The motorbike wardrobe: applying a skin saves its key as UserData.CurrentBike and rebuilds the
// bike (which raises "Motor_ChangeSkin": a real change).
#include "Scripts/ScriptableObjects/BikeSkin.h"
#include "Scripts/UI/SkinWardrobe.h"

class MotorBike;

class BikeSkinChangeMenu : public SkinWardrobe<BikeSkin> {
    ENGINE_TYPE(BikeSkinChangeMenu)

public:
    engine::Handle<MotorBike> Bike;

    const char* ScreenName() const override { return "bike"; }
    void SyncOwned() override;
    std::vector<const BikeSkin*> Owned() const override;
    const BikeSkin* Current() const override;
    void Apply(const BikeSkin* skin) override;
};

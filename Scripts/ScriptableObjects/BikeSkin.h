#pragma once
// A motorbike skin; owned as a key in UserData.OwnedBikes. SitAnim: the seated rider's state.
#include "Scripts/Data/UserData.h"
#include "Scripts/ScriptableObjects/GameProduct.h"

class BikeSkin : public SkinProduct {
    ENGINE_ASSET(BikeSkin)
public:
    std::string SitAnim;
    BikeSkin() { CurrencyUsage = ItemCurrencyUsage::Diamond; }
    ENGINE_FIELDS(BikeSkin, GAME_PRODUCT_FIELDS, Key, SitAnim, SkinObject)

protected:
    std::vector<std::string>& OwnedList(Velkor::Data::UserData& user) const override {
        return user.OwnedBikes;
    }
};

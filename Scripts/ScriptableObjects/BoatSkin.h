#pragma once
// A boat skin; owned as a key in UserData.OwnedBoats.
#include "Scripts/Data/UserData.h"
#include "Scripts/ScriptableObjects/GameProduct.h"

class BoatSkin : public SkinProduct {
    ENGINE_ASSET(BoatSkin)
public:
    BoatSkin() { CurrencyUsage = ItemCurrencyUsage::Diamond; }
    ENGINE_FIELDS(BoatSkin, GAME_PRODUCT_FIELDS, Key, SkinObject)

protected:
    std::vector<std::string>& OwnedList(Velkor::Data::UserData& user) const override {
        return user.OwnedBoats;
    }
};

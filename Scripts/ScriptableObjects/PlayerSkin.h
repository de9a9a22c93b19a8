#pragma once
// A player outfit of one body type; owned as a key in UserData.OwnedSkins.
#include "Scripts/Data/UserData.h"
#include "Scripts/ScriptableObjects/GameProduct.h"

class PlayerSkin : public SkinProduct {
    ENGINE_ASSET(PlayerSkin)
public:
    SkinType Type = SkinType::Male;
    PlayerSkin() { CurrencyUsage = ItemCurrencyUsage::Diamond; }
    ENGINE_FIELDS(PlayerSkin, GAME_PRODUCT_FIELDS, Key, Type, SkinObject)

protected:
    std::vector<std::string>& OwnedList(Velkor::Data::UserData& user) const override {
        return user.OwnedSkins;
    }
};

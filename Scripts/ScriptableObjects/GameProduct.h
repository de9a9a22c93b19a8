#pragma once
// What is owned outside the storage: outfits, motorbike and boat skins (keys in UserData) and
// money or diamond packs (added to the balances). A data asset; the kinds below derive it.
#include "Scripts/ScriptableObjects/ItemCurrencyUsage.h"
#include "engine/data/AssetDatabase.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#define GAME_PRODUCT_FIELDS Name, Icon, CurrencyUsage, Price

namespace Velkor::Data {
class UserData;
}

class GameProduct : public engine::Asset {
    ENGINE_ASSET(GameProduct)
public:
    enum class PurchaseError {
        NotEnoughMoney,
        NotEnoughDiamond,
        SkinOwned,
        CurrencyInvalid,
        SomeItemUnpurchasable
    };
    static const std::map<PurchaseError, std::string> ErrorMessages;

    std::string Name;
    std::string Icon;
    ItemCurrencyUsage CurrencyUsage = ItemCurrencyUsage::Diamond;
    int Price = 0;

    using Failure = std::function<void(PurchaseError)>;

    virtual bool Purchasable() const = 0;
    virtual void Purchase(ItemCurrencyUsage CurrencyUsage, std::function<void()> OnSuccess,
                          Failure OnFailed) const = 0;
    virtual void PurchaseImmediate(std::function<void()> OnSuccess, Failure OnFailed) const = 0;

    ENGINE_FIELD_RANGES({"Price", 0, 2147483647.0}, {"Amount", 0, 2147483647.0})

    void Validate(engine::AssetCheck& check) const override {
        if (Name.empty()) check.Problem("Name", "must not be empty");
    }

protected:
    GameProduct() = default;
};

// The shared behaviour of the outfit, motorbike and boat skins, each on its own owned list.
class SkinProduct : public GameProduct {
public:
    std::string Key;
    engine::TemplateName SkinObject;

    bool Purchasable() const override;
    void Purchase(ItemCurrencyUsage CurrencyUsage, std::function<void()> OnSuccess,
                  Failure OnFailed) const override;
    void PurchaseImmediate(std::function<void()> OnSuccess, Failure OnFailed) const override;

    // Key must be set and unique among the skins of its kind (it is what UserData lists).
    void Validate(engine::AssetCheck& check) const override;

protected:
    // The owned-key list of UserData this kind lives in.
    virtual std::vector<std::string>& OwnedList(Velkor::Data::UserData& user) const = 0;
    // The error line for a MoneyDiamond purchase.
    virtual const char* MixedCurrencyError() const {
        return "Failed To Purchase Diamond, Dont Use MoneyDiamond Type, Use Single Currency Type Instead";
    }
};

/*
 * Implements buying, tag lookup and data checks for storable items. A purchase works out the whole
 * cost, compares it with the balance, and hands the units to the storage with a callback that does
 * the charging. The callback runs after the units are placed, so a refused add charges nothing.
 */
#include "Scripts/ScriptableObjects/InventoryItem.h"

#include "Scripts/InGameCurrency/Diamond.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Log.h"
#include "framework/data/SaveBatch.h"

#include <cctype>
#include <cstdint>

const std::map<InventoryItem::PurchaseError, std::string> InventoryItem::ErrorMessage = {
    {PurchaseError::NotEnoughMoney, "Uangmu Tidak Cukup!"},
    {PurchaseError::NotEnoughDiamond, "Berlianmu Tidak Cukup!"},
    {PurchaseError::CurrencyInvalid, "Terjadi Kesalahan Teknis"},
};

namespace {
// The balances take whole 32-bit amounts; a larger cost goes in parts.
template <class B> void charge(B& balance, int64_t cost) {
    // A cost of 3,000,000,000 goes as 2,147,483,647 and then 852,516,353. A cost of zero leaves
    // the balance alone.
    while (cost > 0) {
        const int step = cost > INT32_MAX ? INT32_MAX : static_cast<int>(cost);
        balance - step;
        cost -= step;
    }
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

// Blanks are removed inside a tag too, and empty parts between commas are kept: "big fish,,rare"
// gives "bigfish", an empty tag and "rare". A text of blanks alone gives no tags.
std::vector<std::string> InventoryItem::GetTags() const {
    std::string compact;
    for (char c : Tags)
        if (!std::isspace(static_cast<unsigned char>(c))) compact += c;
    std::vector<std::string> parts;
    if (compact.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = compact.find(',', start);
        parts.push_back(compact.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Letter case is ignored on both sides, but blanks are removed only from the item's own tags, so
// Tag should be passed without them.
bool InventoryItem::HasTag(const std::string& Tag) const {
    const std::string want = lower(Tag);
    for (const auto& t : GetTags())
        if (lower(t) == want) return true;
    return false;
}

void InventoryItem::Purchase(ItemCurrencyUsage Currency, int Count, std::function<void()> OnSuccess,
                             Failure OnFailed) const {
    // Widened before the multiplication, since a price of 2,000,000,000 times 3 would overflow an
    // int. A negative count costs nothing, and the storage likewise treats it as zero.
    const int64_t count = Count < 0 ? 0 : Count;
    // The items and their price in one commit.
    Velkor::Data::SaveBatch together;
    switch (Currency) {
    case ItemCurrencyUsage::Money: {
        engine::Log::Info(Name);
        const int64_t cost = static_cast<int64_t>(MoneyPrice) * count;
        if (Money::Main && Money::Main->value() >= cost) {
            // The cost is captured by value, so the amount charged is the amount that was checked.
            Inventory::Add(this, Count, [cost, OnSuccess] {
                charge(*Money::Main, cost);
                if (OnSuccess) OnSuccess();
            });
        } else if (OnFailed) {
            OnFailed(PurchaseError::NotEnoughMoney);
        }
        return;
    }
    case ItemCurrencyUsage::Diamond: {
        const int64_t cost = static_cast<int64_t>(DiamondPrice) * count;
        if (Diamond::Main && Diamond::Main->value() >= cost) {
            Inventory::Add(this, Count, [cost, OnSuccess] {
                charge(*Diamond::Main, cost);
                if (OnSuccess) OnSuccess();
            });
        } else if (OnFailed) {
            OnFailed(PurchaseError::NotEnoughDiamond);
        }
        return;
    }
    case ItemCurrencyUsage::MoneyDiamond:
        break;
    }
    if (OnFailed) OnFailed(PurchaseError::CurrencyInvalid);
    engine::Log::Error("Failed To Purchase Item, Cant Use MoneyDiamond Type As Currency, Please Use Single "
                       "Currency Type!!");
}

void InventoryItem::PurchaseImmediate(int Count, std::function<void()> OnSuccess, Failure) const {
    Inventory::Add(this, Count, [OnSuccess] {
        if (OnSuccess) OnSuccess();
    });
}

void InventoryItem::Validate(engine::AssetCheck& check) const {
    // An item whose data sets no key keeps the default "ItemKey" and is reported here, unless that
    // is its asset key.
    if (Key != AssetKey()) check.Problem("Key", "must equal the asset key '" + AssetKey() + "'");
    if (Name.empty()) check.Problem("Name", "must not be empty");
}

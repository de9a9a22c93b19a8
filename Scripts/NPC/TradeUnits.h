#pragma once
// The units a trader has taken from storage for a deal that is not settled yet, one entry per
// unit. Units join only once storage really gave them up; whatever ends the deal without a sale
// (a "CANCEL", a conversation closed otherwise, the scene ending) puts every one back.
#include "framework/dialogue/ConversationShowInfo.h"

#include <string>
#include <vector>

class InventoryItem;

class TradeUnits {
public:
    std::vector<const InventoryItem*> Units;

    bool empty() const { return Units.empty(); }
    int size() const { return static_cast<int>(Units.size()); }
    // Takes n units from the storage slot; false (nothing joined) when storage refused.
    bool TakeFromSlot(int slotIndex, int n);
    // The sum of the units' MoneyPrice.
    long long Price() const;
    // "3 A,2 B": count and name per name, in the order the names first occur.
    std::string ItemsText() const;
    // Every unit back into storage, one at a time; the list ends empty. A unit storage refuses
    // is logged by name (the record keeps no place for it).
    void GiveBack(const std::string& who);
    // The settled units leave the list.
    void Clear() {
        Units.clear();
        confirm_.reset();
    }
    // The confirmation that settles the deal; once the panel has shown it and then shows
    // something else (closed by the back key, ended by another talk), Check gives back.
    void Watch(Velkor::Gameplay::Dialogue::ShowInfoPtr confirm) {
        confirm_ = std::move(confirm);
        seen_ = false;
    }
    // Once a frame while units are pending.
    void Check(const std::string& who);

private:
    Velkor::Gameplay::Dialogue::ShowInfoPtr confirm_;
    bool seen_ = false;
};

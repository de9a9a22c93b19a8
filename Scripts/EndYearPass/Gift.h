#pragma once
// One reward of the season pass: storage units, money, or grants of a product (skin or pack).
#include <cstdint>

class InventoryItem;
class GameProduct;

enum class GiftType : int32_t { InventoryItem = 0, Money = 1, Other = 2 };

struct Gift {
    GiftType Type = GiftType::Money;
    const InventoryItem* Item = nullptr;  // for InventoryItem
    const GameProduct* Product = nullptr; // for Other
    int Count = 1;
};

// A column of the pass: its premium and its free reward.
struct PassCheckpoint {
    Gift PremiumReward;
    Gift FreeReward;
};

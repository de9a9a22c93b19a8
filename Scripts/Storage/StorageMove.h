#pragma once
// One move of items between the storage and another place (a pond, a tank, the stall, the
// aquarium, a seat). Both sides are checked before anything changes; then the storage gives and
// takes its units and the other place makes its change; the storage record and whatever record
// the other place saves in its change are written together in one commit (SaveBatch). When
// either side cannot take its part, nothing changes and nothing is saved:
//
//     StorageMove()
//         .Give(entry->Fish, entry->Count)
//         .Other([&] { return pond->HasEntry(entry); }, [&] { pond->TakeFish(entry); })
//         .Run("pond-take");
//
// A refused move writes "move-refused <what> <side>" to the transcript.
#include "Scripts/Storage/Inventory.h"

#include <functional>
#include <string>
#include <vector>

class StorageMove {
public:
    enum class Result { Done, NoStorage, StorageRefused, OtherRefused };

    // Units the storage gives up, from one slot (which must hold the item) or by the item's key.
    StorageMove& TakeFromSlot(int slot, const InventoryItem* item, int count);
    StorageMove& Take(const InventoryItem* item, int count);
    // Units the storage receives.
    StorageMove& Give(const InventoryItem* item, int count);
    // The other place: whether it can make its change now, and the change itself, which must not
    // fail once the check said yes. Several may be given; all are checked before any change.
    StorageMove& Other(std::function<bool()> canChange, std::function<void()> change);

    Result Run(const std::string& what);

private:
    std::vector<Inventory::MoveUnits> takes_, gives_;
    std::vector<std::function<bool()>> checks_;
    std::vector<std::function<void()>> changes_;
};

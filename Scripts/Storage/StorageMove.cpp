/*
 * Collects what the storage gives up and receives, plus the checks and changes of other places,
 * and carries it all out in Run. The builder calls only append to lists and return the same
 * object, so nothing is tested or altered before Run. Run asks every question first, and the first
 * refusal returns before any change.
 */
#include "Scripts/Storage/StorageMove.h"

#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "framework/data/SaveBatch.h"
#include "framework/instance/Instance.h"

StorageMove& StorageMove::TakeFromSlot(int slot, const InventoryItem* item, int count) {
    // A negative index is stored as -2 because -1 is the mark Take uses for "by key":
    // TakeFromSlot(-1, ...) must not turn into a take by key.
    takes_.push_back({item, count, slot < 0 ? -2 : slot});
    return *this;
}

StorageMove& StorageMove::Take(const InventoryItem* item, int count) {
    takes_.push_back({item, count, -1});
    return *this;
}

StorageMove& StorageMove::Give(const InventoryItem* item, int count) {
    gives_.push_back({item, count, -1});
    return *this;
}

StorageMove& StorageMove::Other(std::function<bool()> canChange, std::function<void()> change) {
    checks_.push_back(std::move(canChange));
    changes_.push_back(std::move(change));
    return *this;
}

StorageMove::Result StorageMove::Run(const std::string& what) {
    auto refuse = [&what](const char* side, Result r) {
        engine::Transcript::Write("move-refused " + what + " " + side);
        return r;
    };
    Inventory* storage = Instance::Find<Inventory>();
    if (!storage) {
        engine::Log::Error("StorageMove: no storage in this scene for " + what + "; nothing moved");
        return refuse("no-storage", Result::NoStorage);
    }
    for (const auto& t : takes_)
        // A slot index below zero from a caller names no slot: refused, never read as "by key".
        if (t.Slot == -2) return refuse("storage", Result::StorageRefused);
    for (const auto& check : checks_)
        if (check && !check()) return refuse("other", Result::OtherRefused);
    if (!storage->CanMove(takes_, gives_)) return refuse("storage", Result::StorageRefused);
    // Opened before the first change and in scope until the return, so the storage's change and
    // the other places' changes all run under it.
    Velkor::Data::SaveBatch commit;
    storage->ApplyMove(takes_, gives_);
    for (const auto& change : changes_)
        if (change) change();
    return Result::Done;
}

/*
 * Throws away a stack picked in the storage view. Interact opens the view, a click goes to
 * Confirm, and the popup's confirm button runs Throw with the data of that click. Storage may have
 * changed by then, so Throw compares the data with the live slot before it takes anything.
 */
#include "Scripts/NPC/TrashCan.h"

#include "Scripts/ScriptableObjects/QuestItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/Storage/StorageClickedItemInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

void TrashCan::Interact() {
    Inventory::Show([](StorageClickedItemInfo clicked) { Confirm(clicked); });
}

void TrashCan::Confirm(const StorageClickedItemInfo& clicked) {
    if (!clicked.Item || clicked.Count <= 0) return;
    const bool quest = dynamic_cast<const QuestItem*>(clicked.Item) != nullptr;
    std::string text = "Buang " + std::to_string(clicked.Count) + " " + clicked.Item->Name +
                       "? Kamu tidak bisa mengembalikan item ini.";
    if (quest) text += std::string(" ") + QuestWarning;
    // The button's action can run after this call has returned, so it carries its own copy of the
    // click instead of the caller's reference.
    StorageClickedItemInfo copy = clicked;
    MenuManager::Popup(PopupMenuType::IconButton, "Buang", text, clicked.Item->Icon, "Buang", "Batal",
                       [copy] { Throw(copy); }, {});
}

bool TrashCan::Throw(const StorageClickedItemInfo& clicked) {
    auto* inv = Instance::Find<Inventory>();
    const std::string key = clicked.Item ? clicked.Item->Key : "-";
    // The refusals below all pass through here, so each is logged, written to the transcript and
    // returned as false; the popup appears only when a storage exists.
    auto refuse = [&](const std::string& reason) {
        engine::Log::Warning("TrashCan: " + key + " not thrown: " + reason);
        engine::Transcript::Write("trash-refused " + key + " " + reason);
        if (inv) MenuManager::Popup(PopupMenuType::Text, "Gagal", "Item ini sudah berubah, coba lagi.");
        return false;
    };
    if (!inv || !clicked.Item) return refuse("no-storage");
    auto& slots = inv->Items();
    // The range is tested before the cast below, which would turn a negative index into a huge
    // one.
    if (clicked.SlotIndex < 0 || clicked.SlotIndex >= static_cast<int>(slots.size()))
        return refuse("no-slot");
    const auto& slot = slots[static_cast<std::size_t>(clicked.SlotIndex)];
    // Key and count must both match: a stack confirmed at 5 that now holds 4 is refused, not
    // partly thrown.
    if (slot.Key != clicked.Item->Key || slot.Count != clicked.Count) return refuse("changed");
    bool taken = false;
    Inventory::Take(clicked.SlotIndex, clicked.Count, [&](const InventoryItem*, int) { taken = true; }, {});
    if (!taken) return refuse("take-failed");
    Inventory::Refresh();
    engine::Log::Info("Throwing " + std::to_string(clicked.Count) + " " + clicked.Item->Name +
                      ", We should at least play some animation and sounds!");
    engine::Transcript::Write("trash " + key + " " + std::to_string(clicked.Count));
    return true;
}

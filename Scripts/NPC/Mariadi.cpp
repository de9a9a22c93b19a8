/*
 * Runs a sale as two conversations joined by the storage screen. A word from the first opens the
 * filtered storage, clicks move stacks into SellItems, and closing the screen starts the offer
 * with the total. SellItems is the state shared by all steps, and it is emptied either by payment
 * or by giving the units back. The callbacks hold a handle, so they do nothing once the buyer is
 * gone.
 */
#include "Scripts/NPC/Mariadi.h"

#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/NPC/TraderTalk.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/Storage/StorageClickedItemInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"

#include <algorithm>
#include <climits>

void Mariadi::Update() {
    SellItems.Check("Mariadi");
}

void Mariadi::OnDestroy() {
    SellItems.GiveBack("Mariadi");
    NPC::OnDestroy();
}

void Mariadi::Interact() {
    SellItems.GiveBack("Mariadi");
    RotateToPlayer();
    engine::Transcript::Write("trade-talk Mariadi");
    auto show = TraderTalk::Show(*this, Dialogue, "Mariadi");
    engine::Handle<Mariadi> self(this);
    show->OnAction([self](const std::string& word) {
        if (Mariadi* m = self.Get()) m->OnAction(word);
    });
}

void Mariadi::OnAction(const std::string& word) {
    engine::Handle<Mariadi> self(this);
    if (word == "PICK_TRASH") {
        engine::Transcript::Write("trade-open Mariadi trash");
        Inventory::Show([](const InventoryItem* item) { return item && item->HasTag("trash"); },
                        [self](StorageClickedItemInfo clicked) {
                            if (Mariadi* m = self.Get()) m->HandOver(clicked);
                        });
        Inventory::OnClosedAction([self] {
            if (Mariadi* m = self.Get()) m->ConfirmBuy();
        });
    } else if (word == "BUY") {
        // Without units or a purse nothing is paid and the list is left as it is, so closing the
        // talk can still return the units.
        if (SellItems.empty() || !Money::Main) return;
        const int n = SellItems.size();
        // Limited to what an int can hold before the cast below: a sum of 3000000000 pays
        // 2147483647.
        const long long price = std::min<long long>(SellItems.Price(), INT_MAX);
        // Count and price are read first because clearing loses both. With the list empty, the
        // give-back on closing finds nothing to return.
        SellItems.Clear();
        *Money::Main + static_cast<int>(price);
        TraderTalk::MoneyBurst();
        engine::Transcript::Write("trade-buy Mariadi " + std::to_string(price) + " " + std::to_string(n));
    } else if (word == "CANCEL") {
        SellItems.GiveBack("Mariadi");
    }
}

void Mariadi::HandOver(const StorageClickedItemInfo& clicked) {
    if (!clicked.Item || !clicked.Item->HasTag("trash")) return;
    // A refused stack ends here, before it is logged or the screen is refreshed.
    if (!SellItems.TakeFromSlot(clicked.SlotIndex, clicked.Count)) {
        engine::Log::Warning("Mariadi: storage refused slot " + std::to_string(clicked.SlotIndex));
        return;
    }
    engine::Transcript::Write("trade-hand Mariadi " + clicked.Item->Key + " " +
                              std::to_string(clicked.Count));
    Inventory::Refresh();
}

void Mariadi::ConfirmBuy() {
    // Closing the storage without handing anything over starts no second conversation.
    if (SellItems.empty()) return;
    const long long price = SellItems.Price();
    engine::Transcript::Write("trade-offer Mariadi " + std::to_string(price) + " " +
                              std::to_string(SellItems.size()));
    RotateToPlayer();
    auto show = TraderTalk::Show(*this, ConfirmDialogue, "Mariadi");
    show->AddTags({{"PRICE", TraderTalk::MoneyText(price)}, {"ITEMS", SellItems.ItemsText()}});
    engine::Handle<Mariadi> self(this);
    show->OnAction([self](const std::string& word) {
        if (Mariadi* m = self.Get()) m->OnAction(word);
    });
    SellItems.Watch(show);
    // Closed without a deal: the units go home.
    show->OnClosed([self] {
        if (Mariadi* m = self.Get()) m->SellItems.GiveBack("Mariadi");
    });
}

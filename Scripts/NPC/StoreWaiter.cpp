/*
 * Runs a sale in two conversations with the storage screen between them. Interact opens the first;
 * its "OPEN" shows storage, where each click moves goods into SelectedItems through HandOver.
 * Closing storage leads to the offer, or to the cancelled conversation if nothing was handed over.
 * Goods in SelectedItems have already left storage, so each way out must either pay for them or
 * give them back. With IsPecelLele set, a sale also closes trade until the next day.
 */
#include "Scripts/NPC/StoreWaiter.h"

#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/NPC/TraderTalk.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/Storage/StorageClickedItemInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <climits>

using Velkor::Data::OtherData;

void StoreWaiter::Start() {
    if (!IsPecelLele) return;
    data = Instance::Find<OtherData>();
    DNS = Instance::Find<DayNightSystem>();
    if (!data || !DNS)
        engine::Log::Warning(Name + ": no day counter on this map; the once-a-day rule reads day 0");
}

void StoreWaiter::Update() {
    SelectedItems.Check(Name);
}

void StoreWaiter::OnDestroy() {
    // Returns goods still held if the map ends in the middle of a trade.
    SelectedItems.GiveBack(Name);
    NPC::OnDestroy();
}

int StoreWaiter::today() const {
    // The running clock comes first, then the saved record, then day 0.
    if (const DayNightSystem* c = DNS.Get()) return c->CurrentDay;
    return data ? data->CurrentDay : 0;
}

bool StoreWaiter::CanSell() const {
    if (!IsPecelLele) return true;
    // Despite its name, the field holds the first day on which selling is allowed again, with 0
    // for no sale yet. A sale on day 4 stores 5, so day 4 is refused and day 5 accepted.
    const int next = data ? data->LastLeleSoldDay : 0;
    return next == 0 || today() >= next;
}

void StoreWaiter::attach(const Velkor::Gameplay::Dialogue::ShowInfoPtr& show) {
    engine::Handle<StoreWaiter> self(this);
    show->OnAction([self](const std::string& word) {
        if (StoreWaiter* w = self.Get()) w->OnAction(word);
    });
}

void StoreWaiter::Interact() {
    // Clears out anything left from an earlier, unfinished talk before a new one starts.
    SelectedItems.GiveBack(Name);
    RotateToPlayer();
    const bool sell = CanSell();
    engine::Transcript::Write("trade-talk " + Name + (sell ? " sell" : " sold-today"));
    TraderTalk::Options first;
    first.crossFade = false;
    first.turnBackOnClose = false; // it turns back after the second conversation
    auto show = TraderTalk::Show(*this, DefaultDialogue, Name, first);
    show->AddCondition({{"SELL", sell}});
    attach(show);
}

void StoreWaiter::OnAction(const std::string& word) {
    engine::Handle<StoreWaiter> self(this);
    if (word == "OPEN") {
        if (!TargetItem) {
            engine::Log::Error(Name + ": no item to buy");
            // The first conversation was told not to turn him back, and no second one will follow,
            // so it is done here.
            RotateToDefaultRotation();
            return;
        }
        engine::Transcript::Write("trade-open " + Name + " " + TargetItem->Key);
        // Copied so that the storage filter holds its own key and does not depend on this object
        // still existing.
        const std::string key = TargetItem->Key;
        Inventory::Show([key](const InventoryItem* item) { return item && item->Key == key; },
                        [self](StorageClickedItemInfo clicked) {
                            if (StoreWaiter* w = self.Get()) w->HandOver(clicked);
                        });
        Inventory::OnClosedAction([self] {
            if (StoreWaiter* w = self.Get()) w->OnStorageClosed();
        });
    } else if (word == "BUY") {
        // Leaving before Clear keeps the goods in SelectedItems, so closing the conversation can
        // still return them. A second "BUY" finds nothing to sell and pays nothing.
        if (SelectedItems.empty() || !Money::Main) return;
        // Count and price are read before Clear empties the selection. Clearing also leaves
        // nothing for the close handler to give back once the goods are paid for. The cap keeps
        // the price within the int it is cast to.
        const int n = SelectedItems.size();
        const long long price = std::min<long long>(SelectedItems.Price(), INT_MAX);
        SelectedItems.Clear();
        *Money::Main + static_cast<int>(price);
        TraderTalk::MoneyBurst();
        const int day = today();
        if (IsPecelLele && data) {
            data->LastLeleSoldDay = day + 1;
            data->Save();
        }
        engine::Transcript::Write("trade-buy " + Name + " " + std::to_string(price) + " " +
                                  std::to_string(n) + " day " + std::to_string(day));
    } else if (word == "CANCEL") {
        SelectedItems.GiveBack(Name);
    }
}

void StoreWaiter::HandOver(const StorageClickedItemInfo& clicked) {
    if (!clicked.Item || !TargetItem || clicked.Item->Key != TargetItem->Key) return;
    // With MaxItemToBuy 10 and 8 already handed over, a click on a stack of 5 takes just 2.
    const int room = MaxItemToBuy - SelectedItems.size();
    if (room < 1) return;
    const int n = std::min(clicked.Count, room);
    if (!SelectedItems.TakeFromSlot(clicked.SlotIndex, n)) {
        engine::Log::Warning(Name + ": storage refused slot " + std::to_string(clicked.SlotIndex));
        return;
    }
    engine::Transcript::Write("trade-hand " + Name + " " + clicked.Item->Key + " " + std::to_string(n));
    Inventory::Refresh();
}

void StoreWaiter::OnStorageClosed() {
    engine::Handle<StoreWaiter> self(this);
    TraderTalk::Options direct;
    direct.crossFade = false;
    direct.idleOnClose = false;
    if (SelectedItems.empty()) {
        engine::Transcript::Write("trade-none " + Name);
        // No action handler is attached, as there is nothing to buy or return.
        TraderTalk::Show(*this, CancelledConversation, Name, direct);
        return;
    }
    const long long price = SelectedItems.Price();
    engine::Transcript::Write("trade-offer " + Name + " " + std::to_string(price) + " " +
                              std::to_string(SelectedItems.size()));
    auto show = TraderTalk::Show(*this, FinishedConversation, Name, direct);
    show->AddTags({{"PRICE", TraderTalk::MoneyText(price)},
                   {"ITEMS", SelectedItems.ItemsText()},
                   {"MAXITEM", std::to_string(MaxItemToBuy)}});
    attach(show);
    SelectedItems.Watch(show);
    // Covers a conversation that closes without "BUY" or "CANCEL"; after either of those the
    // selection is already empty.
    show->OnClosed([self] {
        if (StoreWaiter* w = self.Get()) w->SelectedItems.GiveBack(w->Name);
    });
}

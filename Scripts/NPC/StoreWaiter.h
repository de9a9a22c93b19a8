#pragma once
// A waiter who buys one kind of dish from the player. "OPEN" opens the storage showing only
// TargetItem; a click takes up to MaxItemToBuy units in all (taken from storage at once).
// When the storage closes, FinishedConversation names the units and the price ("BUY" pays
// the sum of their MoneyPrice) or, with nothing handed over, CancelledConversation plays.
//
// The fried catfish waiter (IsPecelLele) buys once a game day. OtherData.LastLeleSoldDay keeps
// the first day on which it buys again (the sale's day + 1), 0 meaning it never bought, so a
// new game's day 0 sells like any other.
//
// Pending units never vanish: a "CANCEL", a confirmation closed without "BUY", the next talk
// or the scene ending put every one back into storage.
//
// Transcript: "trade-talk NAME sell|sold-today", "trade-open NAME KEY", "trade-hand NAME KEY N",
// "trade-offer NAME PRICE N", "trade-buy NAME PRICE N day D", "trade-none NAME",
// "trade-return NAME N".
#include "Scripts/Manager/IInteractable.h"
#include "Scripts/NPC/NPC.h"
#include "Scripts/NPC/TradeUnits.h"
#include "framework/dialogue/ConversationShowInfo.h"

#include <string>

class InventoryItem;
class DayNightSystem;
struct StorageClickedItemInfo;
namespace Velkor::Data {
class OtherData;
}

class StoreWaiter : public NPC, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(StoreWaiter)

public:
    std::string Name = "Pelayan";
    const InventoryItem* TargetItem = nullptr;
    float ItemPriceMultiplier = 1; // not applied
    const Velkor::Gameplay::Dialogue::Conversation* DefaultDialogue = nullptr;
    const Velkor::Gameplay::Dialogue::Conversation* FinishedConversation = nullptr;
    const Velkor::Gameplay::Dialogue::Conversation* CancelledConversation = nullptr;
    TradeUnits SelectedItems;
    bool IsPecelLele = false;
    Velkor::Data::OtherData* data = nullptr; // owned by the record set for the whole run
    engine::Handle<DayNightSystem> DNS;
    int MaxItemToBuy = 30;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::string InteractLabel() const override { return Name; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::Dialogue;
    }
    void Interact() override;
    void OnAction(const std::string& word);
    void HandOver(const StorageClickedItemInfo& clicked);
    void OnStorageClosed();
    // Whether the waiter buys today.
    bool CanSell() const;

private:
    void attach(const Velkor::Gameplay::Dialogue::ShowInfoPtr& show);
    int today() const;
};

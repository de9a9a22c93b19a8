#pragma once
// The scrap buyer. "PICK_TRASH" opens the storage showing only items tagged "trash"; a click
// hands the whole stack over (taken from storage at once, so the screen shows it gone). When
// the storage closes with units handed over, ConfirmDialogue names them and the price: "BUY"
// pays the sum of their MoneyPrice, anything else gives every unit back.
//
// Units are only ever on the list once storage really gave them up, and they never vanish: a
// "CANCEL", a confirmation closed without "BUY", the next talk or the scene ending while they
// are pending all put them back into storage.
//
// Transcript: "trade-talk Mariadi", "trade-open Mariadi trash", "trade-hand Mariadi KEY N",
// "trade-offer Mariadi PRICE N", "trade-buy Mariadi PRICE N", "trade-return Mariadi N".
#include "Scripts/Manager/IInteractable.h"
#include "Scripts/NPC/NPC.h"
#include "Scripts/NPC/TradeUnits.h"
#include "framework/dialogue/ConversationShowInfo.h"

#include <string>

struct StorageClickedItemInfo;

class Mariadi : public NPC, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(Mariadi)

public:
    const Velkor::Gameplay::Dialogue::Conversation* Dialogue = nullptr;
    const Velkor::Gameplay::Dialogue::Conversation* ConfirmDialogue = nullptr;
    TradeUnits SellItems;

    void Update() override;
    void OnDestroy() override;

    std::string InteractLabel() const override { return "Mariadi"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::Dialogue;
    }
    void Interact() override;
    void OnAction(const std::string& word);
    // A click on a storage slot while the trash picker is open.
    void HandOver(const StorageClickedItemInfo& clicked);
    // When the storage closes: the confirmation, when something was handed over.
    void ConfirmBuy();
};

/*
 * Sells one satay portion through a conversation. Interact turns the trader, works out whether the
 * balance covers the price, and hands that result and the price text to the record from
 * TraderTalk::Show. The chosen word comes back through OnAction, which ignores everything but
 * "BUY".
 */
#include "Scripts/NPC/TukangSate.h"

#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/NPC/TraderTalk.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"

bool TukangSate::CanBuy() const {
    // The tests run left to right, so neither pointer is dereferenced while null; a balance equal
    // to the price is enough.
    return Sate && Money::Main && *Money::Main >= Sate->MoneyPrice;
}

void TukangSate::Interact() {
    RotateToPlayer();
    if (!Sate) engine::Log::Error("TukangSate: no satay item in the catalogue; nothing is offered");
    const bool can = CanBuy();
    engine::Transcript::Write(std::string("trade-talk TukangSate ") + (can ? "can-buy" : "cannot-buy"));
    auto show = TraderTalk::Show(*this, Dialogue, "TukangSate");
    show->AddCondition({{"CanBuy", can}});
    show->AddTags({{"PRICE", TraderTalk::MoneyText(Sate ? Sate->MoneyPrice : 0)}});
    engine::Handle<TukangSate> self(this);
    show->OnAction([self](const std::string& word) {
        if (TukangSate* t = self.Get()) t->OnAction(word);
    });
}

void TukangSate::OnAction(const std::string& word) {
    if (word != "BUY") return;
    if (!Sate) {
        engine::Transcript::Write("trade-refused TukangSate no-item");
        return;
    }
    // The "CanBuy" condition was fixed when the talk began, so the balance is tested again at the
    // moment of buying.
    if (!CanBuy()) {
        engine::Transcript::Write("trade-refused TukangSate money");
        return;
    }
    const InventoryItem* sate = Sate;
    const int price = sate->MoneyPrice;
    // Paid inside the storage's success: a refused portion costs nothing.
    const bool added = Inventory::Add(sate, 1, [&] {
        *Money::Main - price;
        engine::Transcript::Write("trade-sell TukangSate " + sate->Key + " " + std::to_string(price));
    });
    if (!added) engine::Transcript::Write("trade-refused TukangSate storage");
}

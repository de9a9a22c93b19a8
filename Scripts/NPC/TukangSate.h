#pragma once
// The satay seller. His conversation gets "CanBuy" (the balance covers one portion) and
// "PRICE"; "BUY" sells one portion of Sate. The money is taken only once storage has taken the
// satay, so a full storage costs nothing and too little money buys nothing. Without a satay
// item the offer is off (logged) and "BUY" does nothing.
//
// Transcript: "trade-talk TukangSate can-buy|cannot-buy", "trade-sell TukangSate KEY PRICE",
// "trade-refused TukangSate money|storage|no-item".
#include "Scripts/Manager/IInteractable.h"
#include "Scripts/NPC/NPC.h"
#include "framework/dialogue/ConversationShowInfo.h"

#include <string>

class InventoryItem;

class TukangSate : public NPC, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(TukangSate)

public:
    const InventoryItem* Sate = nullptr;
    const Velkor::Gameplay::Dialogue::Conversation* Dialogue = nullptr;

    std::string InteractLabel() const override { return "Beli Sate"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::Dialogue;
    }
    void Interact() override;
    void OnAction(const std::string& word);
    bool CanBuy() const;
};

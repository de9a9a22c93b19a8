#pragma once
// A cashier behind a counter: its conversation's "SHOW" raises OnDialogConfirmed, which the
// scene wires to what the counter sells (the town's clothes shop opens the market).
//
// Transcript: "trade-talk NAME" and "trade-show NAME".
#include "Scripts/Manager/IInteractable.h"
#include "Scripts/NPC/NPC.h"
#include "engine/core/Event.h"
#include "framework/dialogue/ConversationShowInfo.h"

#include <string>

class CashierNPC : public NPC, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(CashierNPC)

public:
    std::string Name = "Kasir";
    const Velkor::Gameplay::Dialogue::Conversation* Dialogue = nullptr;
    engine::Event<> OnDialogConfirmed;

    std::string InteractLabel() const override { return Name; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::Dialogue;
    }
    void Interact() override;
    void OnAction(const std::string& word);
};

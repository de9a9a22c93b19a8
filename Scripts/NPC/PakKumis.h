#pragma once
// The fry seller: his conversation's "SHOP" opens the fish shop screen. Not offered while a
// mission keeps that screen locked.
//
// Transcript: "trade-talk PakKumis" and "trade-shop PakKumis".
#include "Scripts/Manager/IInteractable.h"
#include "Scripts/NPC/NPC.h"
#include "framework/dialogue/ConversationShowInfo.h"

#include <string>

class FishShopMenu;

class PakKumis : public NPC, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(PakKumis)

public:
    const Velkor::Gameplay::Dialogue::Conversation* DefaultDialogue = nullptr;
    engine::Handle<FishShopMenu> Shop;

    void Start() override;

    bool Interactable() const override;
    std::string InteractLabel() const override { return "Pak Kumis"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::Dialogue;
    }
    void Interact() override;
    void OnAction(const std::string& word);
};

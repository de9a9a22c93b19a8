/*
 * Links a talk with the fry seller to the fish shop screen: Start finds the screen, Interact opens
 * the conversation, and OnAction reacts to its words.
 */
#include "Scripts/NPC/PakKumis.h"

#include "Scripts/NPC/TraderTalk.h"
#include "Scripts/UI/FishShopMenu.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "framework/instance/Instance.h"

void PakKumis::Start() {
    Shop = Instance::Find<FishShopMenu>();
}

bool PakKumis::Interactable() const {
    const FishShopMenu* shop = Shop.Get();
    // With no screen he can still be talked to; only "SHOP" then fails, with a logged error.
    return !shop || !shop->Locked;
}

void PakKumis::Interact() {
    RotateToPlayer();
    engine::Transcript::Write("trade-talk PakKumis");
    auto show = TraderTalk::Show(*this, DefaultDialogue, "PakKumis");
    // A handle, as the conversation may outlive him.
    engine::Handle<PakKumis> self(this);
    show->OnAction([self](const std::string& word) {
        if (PakKumis* p = self.Get()) p->OnAction(word);
    });
}

void PakKumis::OnAction(const std::string& word) {
    if (word != "SHOP") return;
    FishShopMenu* shop = Shop.Get();
    if (!shop) {
        engine::Log::Error("PakKumis: no fish shop screen in this scene");
        return;
    }
    engine::Transcript::Write("trade-shop PakKumis");
    shop->Show();
}

/*
 * Opens the conversation and passes its "SHOW" word on as an event; the callback holds a handle,
 * so a word arriving after the cashier's removal does nothing.
 */
#include "Scripts/NPC/CashierNPC.h"

#include "Scripts/NPC/TraderTalk.h"
#include "engine/core/Transcript.h"

void CashierNPC::Interact() {
    RotateToPlayer();
    engine::Transcript::Write("trade-talk " + Name);
    auto show = TraderTalk::Show(*this, Dialogue, Name);
    engine::Handle<CashierNPC> self(this);
    show->OnAction([self](const std::string& word) {
        if (CashierNPC* c = self.Get()) c->OnAction(word);
    });
}

void CashierNPC::OnAction(const std::string& word) {
    if (word != "SHOW") return;
    engine::Transcript::Write("trade-show " + Name);
    OnDialogConfirmed.Invoke();
}

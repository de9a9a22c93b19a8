/*
 * Starts a trader's conversation on the dialogue panel and ties its events to the trader's
 * animation and rotation. Show returns the panel's record, to which the caller can add its own
 * conditions, tags and actions. Turning towards the player beforehand is left to the caller. Each
 * callback holds its own handle to the trader and a copy of the options.
 */
#include "Scripts/NPC/TraderTalk.h"

#include "Scripts/NPC/NPC.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"
#include "framework/ui/ParticleBurst.h"

#include <memory>

using Velkor::Gameplay::Dialogue::ConversationShowInfo;
using Velkor::Gameplay::Dialogue::DialogueManager;
using Velkor::Gameplay::Dialogue::ShowInfoPtr;

namespace TraderTalk {

ShowInfoPtr Show(NPC& trader, const Velkor::Gameplay::Dialogue::Conversation* talk, const std::string& who,
                 Options options) {
    auto* dm = Instance::Find<DialogueManager>();
    if (!dm || !talk) {
        engine::Log::Error(who + (dm ? ": no conversation set" : ": no dialogue panel in this scene"));
        // An unattached record instead of null lets callers such as TukangSate::Interact add to
        // the result unchecked.
        return std::make_shared<ConversationShowInfo>();
    }
    ShowInfoPtr show = dm->Show(&trader, talk);
    // If the trader is gone when an event fires, the handle yields null and the callback does
    // nothing.
    engine::Handle<NPC> self(&trader);
    show->OnAnimation([self, options](const std::string& anim) {
        NPC* n = self.Get();
        if (!n) return;
        if (options.crossFade)
            n->Play(anim);
        else if (engine::Animator* a = n->Anim.Get())
            a->Play(anim);
    });
    if (options.idleOnLineEnd)
        show->OnEndAnimation([self, options] {
            NPC* n = self.Get();
            if (!n) return;
            if (options.crossFade)
                n->Play("Idle");
            else if (engine::Animator* a = n->Anim.Get())
                a->Play("Idle");
        });
    // idleOnClose counts only inside this branch: with turnBackOnClose false, closing neither
    // turns the trader nor plays "Idle".
    if (options.turnBackOnClose)
        show->OnClosed([self, options] {
            if (NPC* n = self.Get()) {
                n->RotateToDefaultRotation();
                if (options.idleOnClose) n->Play("Idle");
            }
        });
    return show;
}

std::string MoneyText(long long amount) {
    return Velkor::Core::Extensions::InGameCurrencyExtension::ToMoney(static_cast<int64_t>(amount));
}

void MoneyBurst() {
    if (auto* burst = Instance::Find<Velkor::UI::ParticleBurst>())
        burst->ShowMoneyBurst(Velkor::UI::ParticleBurst::CenterPosition(), 50.f, 30);
}

} // namespace TraderTalk

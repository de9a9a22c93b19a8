#pragma once
// The talk every trader shares: turn to the player, show the conversation with the trader as
// the talker, play its animation names on the trader's animator and "Idle" once a line's text
// has finished, and on closing turn back to the standing rotation.
#include "framework/dialogue/ConversationShowInfo.h"

#include <functional>
#include <string>

class NPC;

namespace TraderTalk {

struct Options {
    bool crossFade = true; // false: the state is played on the animator directly
    bool idleOnLineEnd = true;
    bool turnBackOnClose = true;
    bool idleOnClose = true;
};

// The show record (inert, logged, when the scene has no dialogue panel or no conversation).
Velkor::Gameplay::Dialogue::ShowInfoPtr Show(NPC& trader,
                                             const Velkor::Gameplay::Dialogue::Conversation* talk,
                                             const std::string& who, Options options = {});

// Money text of an amount.
std::string MoneyText(long long amount);
// A coin burst at the screen centre (radius 50, 30 coins), when the scene has a burst layer.
void MoneyBurst();

} // namespace TraderTalk

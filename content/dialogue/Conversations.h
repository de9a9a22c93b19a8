#pragma once
// The game's conversations: the "GameConversation" assets of the data catalogue
// (content/data/conversations.json), checked at load like every asset.
#include "framework/dialogue/Conversation.h"

#include <string>

namespace content {

class Conversations {
public:
    // The conversation with this key; null (logged) when there is none.
    static const Velkor::Gameplay::Dialogue::Conversation* Find(const std::string& key);
};

} // namespace content

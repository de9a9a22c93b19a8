/*
 * Looks a conversation up by key in the shared catalogue; an unknown key logs a warning and gives
 * null, so callers must check.
 */
#include "content/dialogue/Conversations.h"

#include "content/data/Catalogue.h"
#include "engine/core/Log.h"

namespace content {

using Velkor::Gameplay::Dialogue::Conversation;

const Conversation* Conversations::Find(const std::string& key) {
    const Conversation* found = Catalogue().Find<Conversation>(key);
    if (!found) engine::Log::Warning("Conversations: no conversation '" + key + "'");
    return found;
}

} // namespace content

#pragma once
// The game's conversations: every file of content/data/conversations, read once through the
// asset database and checked at load (each problem is an error line naming file, key and field).
#include "engine/data/AssetDatabase.h"
#include "framework/dialogue/Conversation.h"

#include <memory>
#include <string>

namespace content {

class Conversations {
public:
    // Loaded on first use.
    static const engine::AssetDatabase& Database();
    // The conversation with this key; null (logged) when there is none.
    static const Velkor::Gameplay::Dialogue::Conversation* Find(const std::string& key);
    // Reads a folder into a fresh database with the dialogue kinds registered.
    static void Load(engine::AssetDatabase& db, const std::string& dir);
};

} // namespace content

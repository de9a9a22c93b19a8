#include "content/dialogue/Conversations.h"

#include "engine/core/Log.h"

namespace content {

using Velkor::Gameplay::Dialogue::Conversation;

void Conversations::Load(engine::AssetDatabase& db, const std::string& dir) {
    Conversation::RegisterKinds(db);
    db.AddDirectory(dir);
    db.Resolve();
    db.LogProblems();
}

const engine::AssetDatabase& Conversations::Database() {
    static const engine::AssetDatabase& db = []() -> const engine::AssetDatabase& {
        static engine::AssetDatabase loaded;
        Load(loaded, std::string(LUMBO_CONTENT_DIR) + "/data/conversations");
        return loaded;
    }();
    return db;
}

const Conversation* Conversations::Find(const std::string& key) {
    const Conversation* found = Database().Find<Conversation>(key);
    if (!found) engine::Log::Warning("Conversations: no conversation '" + key + "'");
    return found;
}

} // namespace content

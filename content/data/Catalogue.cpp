/*
 * Finds the data directory and loads its files into an asset database, either the caller's own or
 * the shared one that Catalogue fills at its first call.
 */
#include "content/data/Catalogue.h"

#include "Scripts/ScriptableObjects/GameAssetKinds.h"
#include "content/data/ItemModels.h"
#include "engine/core/Log.h"
#include "framework/dialogue/Conversation.h"
#include "framework/missions/MissionInfo.h"

#include <cstdlib>

namespace content {

std::string DataDir() {
    // A variable set to an empty string counts as unset.
    if (const char* dir = std::getenv("LUMBO_DATA_DIR"); dir && *dir) return dir;
    return std::string(LUMBO_CONTENT_DIR) + "/data";
}

void RegisterKinds(engine::AssetDatabase& db) {
    Velkor::Gameplay::Missions::MissionInfo::RegisterAssetKind(db);
    Velkor::Gameplay::Dialogue::Conversation::RegisterKinds(db);
    RegisterGameAssetKinds(db);
    db.SetTemplateLookup([](const std::string& name) { return static_cast<bool>(ItemModel(name)); });
}

void LoadCatalogue(engine::AssetDatabase& db, const std::string& dir) {
    // Kinds go in before the files are read; references are resolved after, once the whole
    // directory is in.
    RegisterKinds(db);
    if (db.AddDirectory(dir) == 0) engine::Log::Error("Data assets: no data files in '" + dir + "'");
    db.Resolve();
}

const engine::AssetDatabase& Catalogue() {
    static engine::AssetDatabase db;
    // The static's initialiser runs once, so later calls skip the load.
    static const bool loaded = [] {
        LoadCatalogue(db, DataDir());
        db.LogProblems();
        return true;
    }();
    (void)loaded;
    return db;
}

} // namespace content

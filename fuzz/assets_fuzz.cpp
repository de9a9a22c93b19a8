// Loads arbitrary text as one more data file beside the shipped catalogue, as a damaged or
// hand-edited content file would be, then walks what loaded the way the game does.
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/ScriptableObjects/ItemBundle.h"
#include "content/data/Catalogue.h"
#include "engine/core/Log.h"
#include "framework/missions/MissionInfo.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::vector<std::pair<std::string, std::string>> shippedFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(content::DataDir(), ec)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        std::ostringstream text;
        text << in.rdbuf();
        files.emplace_back(e.path().filename().string(), text.str());
    }
    return files;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto shipped = [] {
        engine::Log::SetPrintToStderr(false);
        return shippedFiles();
    }();
    engine::AssetDatabase db;
    content::RegisterKinds(db);
    for (const auto& [name, text] : shipped)
        db.AddText(name, text);
    db.AddText("fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
    db.Resolve();
    for (const auto& p : db.Problems())
        (void)p.Line();
    for (const InventoryItem* item : db.All<InventoryItem>())
        (void)item->HasTag(item->Name);
    for (const ItemBundle* bundle : db.All<ItemBundle>())
        for (const auto& p : bundle->Products)
            (void)p->StackLimit();
    // Follow-up chains are walked as the mission manager does at start.
    for (const auto* m : db.All<Velkor::Gameplay::Missions::MissionInfo>()) {
        int steps = 0;
        for (const auto* at = m; at && steps < 100; ++steps)
            at = at->NextMissions.empty() ? nullptr : at->NextMissions.front().Get();
    }
    return 0;
}

// Loads arbitrary text as a data file beside a few known assets, as a damaged or hand-edited
// content file would be, then walks what loaded the way the game does. The seed corpus holds
// shipped catalogue files.
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/ScriptableObjects/ItemBundle.h"
#include "Scripts/ScriptableObjects/UpdateLog.h"
#include "Scripts/UI/UpdateLogMenu.h"
#include "content/data/Catalogue.h"
#include "engine/core/Log.h"
#include "framework/missions/MissionInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
// A few assets for the text to refer to; the whole catalogue would slow every run tenfold.
constexpr const char* Base = R"([
  {"Kind":"BigFishItem","Key":"IkanLele","Name":"Ikan Lele","Tags":"bigfish, lele","Visual":"Model_IkanLele"},
  {"Kind":"ChairSkinItem","Key":"KursiDefault","Name":"Kursi","ChairObject":"Model_Kursi_Default"},
  {"Kind":"PlayerSkin","Asset":"PlayerSkin_Default","Key":"Default","Name":"Baju"},
  {"Kind":"GameMissionInfo","Key":"Main_IsiIkan","Title":"Isi","EventTags":"Lumbo_AddFish"}
])";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::SetPrintToStderr(false);
        return true;
    }();
    (void)quiet;
    engine::AssetDatabase db;
    content::RegisterKinds(db);
    db.AddText("base.json", Base);
    db.AddText("fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
    db.Resolve();
    for (const auto& p : db.Problems())
        (void)p.Line();
    for (const InventoryItem* item : db.All<InventoryItem>())
        (void)item->HasTag(item->Name);
    for (const ItemBundle* bundle : db.All<ItemBundle>())
        for (const auto& p : bundle->Products)
            (void)p->StackLimit();
    // The update notes as the other screen fills its version slots.
    for (const UpdateLog* log : UpdateLogMenu::Usable(db)) {
        (void)UpdateLogMenu::DashList(log->NewFeatures);
        (void)UpdateLogMenu::DashList(log->BugFixes);
    }
    // Follow-up chains are walked as the mission manager does at start.
    for (const auto* m : db.All<Velkor::Gameplay::Missions::MissionInfo>()) {
        int steps = 0;
        for (const auto* at = m; at && steps < 100; ++steps)
            at = at->NextMissions.empty() ? nullptr : at->NextMissions.front().Get();
    }
    return 0;
}

#include "content/scenes/MapContent.h"

#include "Scripts/Gameplay/GameMenuManager.h"
#include "Scripts/Gameplay/GameMissionManager.h"
#include "Scripts/ScriptableObjects/GameMissionInfo.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/FishShopMenu.h"
#include "Scripts/UI/LumboShopMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "Scripts/UI/MissionMenu.h"
#include "Scripts/UI/OfflinePopup.h"
#include "Scripts/UI/SettingsMenu.h"
#include "content/data/Catalogue.h"
#include "content/ui/FishShopScreen.h"
#include "content/ui/LumboShopScreen.h"
#include "content/ui/MarketScreen.h"
#include "content/ui/MissionScreen.h"
#include "content/ui/SettingsScreen.h"
#include "content/ui/StorageScreen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"

namespace content {

const std::vector<std::string>& DefaultMissionKeys() {
    static const std::vector<std::string> keys = {"Main_PerluasKolam", "Side_PungutSampah", "Side_Memancing"};
    return keys;
}

namespace {

// The row of buttons at the bottom left of the map that open the screens: the first child of the
// screens' layer, so every open screen and its dark background cover it.
engine::ui::RectTransform* sceneButtons(engine::Transform* menus) {
    if (auto* existing = menus->Find("SceneButtons"))
        return engine::ui::RectTransform::Of(existing->gameObject());
    engine::ui::RectTransform* row = engine::ui::CreateNode("SceneButtons", menus, {1400, 64});
    row->transform()->SetAsFirstSibling();
    row->SetAnchors({0, 0}, {0, 0});
    row->SetPivot({0, 0});
    row->SetAnchoredPosition({16, 16});
    auto* layout = row->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->childAlignment = engine::ui::TextAnchor::MiddleLeft;
    return row;
}

} // namespace

void BuildMapContent(SceneUi& ui) {
    // One build scope: the creation calls run once every field below is set.
    engine::World& world = engine::World::Current();
    world.BeginBuild();
    const engine::AssetDatabase& db = Catalogue();
    Inventory* inventory = BuildStorageScreen(ui.menus, db.All<InventoryItem>());
    ui.menuManager->Menus.push_back(inventory);
    ui.menuManager->gameObject()->AddComponent<OfflinePopup>(); // warns while the cloud copy cannot keep up

    auto* missions = engine::GameObject::Create("Missions")->AddComponent<GameMissionManager>();
    for (const GameMissionInfo* m : db.All<GameMissionInfo>())
        missions->MissionRefereces.emplace_back(m);
    for (const std::string& key : DefaultMissionKeys()) {
        if (const GameMissionInfo* m = db.Find<GameMissionInfo>(key))
            missions->DefaultMissions.emplace_back(m);
        else
            engine::Log::Error("Map: default mission '" + key + "' is not in the catalogue");
    }

    engine::ui::Button* open =
        engine::ui::CreateButton("StorageButton", sceneButtons(ui.menus), "Penyimpanan", {180, 56});
    open->GetComponent<engine::ui::Image>()->color = engine::Color(0.85f, 0.6f, 0.2f, 1);
    open->onClick.AddPersistentListener([] { Inventory::Show(); });

    MarketMenu* market = BuildMarketScreen(ui.menus, db);
    ui.menuManager->Menus.push_back(market);
    engine::Handle<MarketMenu> marketHandle(market);
    engine::ui::Button* openMarket =
        engine::ui::CreateButton("MarketButton", sceneButtons(ui.menus), "Pasar", {180, 56});
    openMarket->onClick.AddPersistentListener([marketHandle] {
        if (marketHandle) marketHandle->Show();
    });

    MissionMenu* missionMenu = BuildMissionScreen(ui.menus);
    ui.menuManager->Menus.push_back(missionMenu);
    engine::Handle<MissionMenu> missionHandle(missionMenu);
    engine::ui::Button* openMissions =
        engine::ui::CreateButton("MissionButton", sceneButtons(ui.menus), "Misi", {180, 56});
    openMissions->onClick.AddPersistentListener([missionHandle] {
        if (missionHandle) missionHandle->Show();
    });

    FishShopMenu* fishShop = BuildFishShopScreen(ui.menus, db);
    ui.menuManager->Menus.push_back(fishShop);
    engine::Handle<FishShopMenu> fishShopHandle(fishShop);
    engine::ui::Button* openFishShop =
        engine::ui::CreateButton("FishShopButton", sceneButtons(ui.menus), "Toko Ikan", {180, 56});
    openFishShop->onClick.AddPersistentListener([fishShopHandle] {
        if (fishShopHandle) fishShopHandle->Show();
    });

    LumboShopMenu* lumboShop = BuildLumboShopScreen(ui.menus, db);
    ui.menuManager->Menus.push_back(lumboShop);
    engine::Handle<LumboShopMenu> lumboShopHandle(lumboShop);
    engine::ui::Button* openLumboShop =
        engine::ui::CreateButton("LumboShopButton", sceneButtons(ui.menus), "Toko Lumbo", {180, 56});
    openLumboShop->onClick.AddPersistentListener([lumboShopHandle] {
        if (lumboShopHandle) lumboShopHandle->Show();
    });

    SettingsMenu* settings = BuildSettingsScreen(ui.menus);
    ui.menuManager->Menus.push_back(settings);
    engine::Handle<SettingsMenu> settingsHandle(settings);
    engine::ui::Button* openSettings =
        engine::ui::CreateButton("SettingsButton", sceneButtons(ui.menus), "Pengaturan", {180, 56});
    openSettings->onClick.AddPersistentListener([settingsHandle] {
        if (settingsHandle) settingsHandle->Show();
    });
    world.EndBuild();
}

} // namespace content

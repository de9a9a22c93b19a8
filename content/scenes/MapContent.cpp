#include "content/scenes/MapContent.h"

#include "Scripts/EndYearPass/EndYearPassManager.h"
#include "Scripts/EndYearPass/EndYearPassMenu.h"
#include "Scripts/Gameplay/GameMenuManager.h"
#include "Scripts/Gameplay/GameMissionManager.h"
#include "Scripts/ScriptableObjects/GameMissionInfo.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/FishShopMenu.h"
#include "Scripts/UI/HiddenWhileTalking.h"
#include "Scripts/UI/LumboShopMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "Scripts/UI/MissionMenu.h"
#include "Scripts/UI/OfflinePopup.h"
#include "Scripts/UI/OtherMenu.h"
#include "Scripts/UI/PlayerSkinChangeMenu.h"
#include "Scripts/UI/PointerHint.h"
#include "Scripts/UI/SceneButtonKeys.h"
#include "Scripts/UI/SettingsMenu.h"
#include "Scripts/UI/WelcomeMenu.h"
#include "content/data/Catalogue.h"
#include "content/ui/EndYearPassScreen.h"
#include "content/ui/FishShopScreen.h"
#include "content/ui/HudRegions.h"
#include "content/ui/LumboShopScreen.h"
#include "content/ui/MarketScreen.h"
#include "content/ui/MissionScreen.h"
#include "content/ui/OtherScreen.h"
#include "content/ui/ScreenWidgets.h"
#include "content/ui/SettingsScreen.h"
#include "content/ui/StorageScreen.h"
#include "content/ui/WardrobeScreens.h"
#include "content/ui/WelcomeScreen.h"
#include "engine/core/Application.h"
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

// The buttons of the map that open the screens: the first child of the screens' layer, so every
// open screen and its dark background cover them. They stand in a side column at the top left,
// the one corner of the HUD nothing else holds (see HudRegions.h). One row of all of them is
// wider than a 4:3 screen and would cross both bottom corners; a single column is taller than a
// 20:9 phone leaves above the joystick; three wide, the column would take the room the windows
// and the toasts need across a 4:3 screen. Two wide with lower cells, all nine fit above the
// joystick on the 20:9 phone, every label whole, and leave the windows most of the width.
engine::ui::RectTransform* sceneButtons(engine::Transform* menus) {
    if (auto* existing = menus->Find("SceneButtons"))
        return engine::ui::RectTransform::Of(existing->gameObject());
    engine::ui::RectTransform* column = engine::ui::CreateNode("SceneButtons", menus, hud::SceneButtonsSize);
    column->transform()->SetAsFirstSibling();
    column->SetAnchors({0, 1}, {0, 1});
    column->SetPivot({0, 1});
    column->SetAnchoredPosition({hud::Edge, -hud::Edge});
    auto* layout = column->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    layout->cellSize = hud::SceneButtonCell;
    layout->spacing = {hud::SceneButtonSpacing, hud::SceneButtonSpacing};
    layout->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = hud::SceneButtonColumns;
    layout->childAlignment = engine::ui::TextAnchor::UpperLeft;
    column->gameObject()->AddComponent<SceneButtonKeys>();
    column->gameObject()->AddComponent<HiddenWhileTalking>();
    return column;
}

// One button of that row; every one in the same orange, so its white label reads. On the desktop
// its number key stands in its top left corner, above the label.
void sceneButton(SceneUi& ui, const std::string& name, const std::string& label,
                 std::function<void()> onClick) {
    engine::ui::RectTransform* column = sceneButtons(ui.menus);
    const int index = column->transform()->childCount();
    engine::ui::Button* button = engine::ui::CreateButton(name, column, label, hud::SceneButtonCell);
    button->GetComponent<engine::ui::Image>()->color = engine::Color(0.85f, 0.6f, 0.2f, 1);
    if (auto* text = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>())
        text->fontSize = 16;
    button->onClick.AddPersistentListener(std::move(onClick));
    if (engine::Application::platform() == engine::RuntimePlatform::Android) return;
    widgets::KeyCorner(button, SceneButtonKeys::KeyOf(index));
}

// The pointer key's reminder at the bottom left (the desktop has no touch controls there).
void pointerHint(SceneUi& ui) {
    engine::ui::Image* backing =
        engine::ui::CreateImage("PointerHint", ui.menus, {420, 34}, engine::Color(0, 0, 0, 0.6f));
    backing->transform()->SetSiblingIndex(1);
    backing->raycastTarget = false;
    engine::ui::RectTransform* at = backing->rectTransform();
    at->SetAnchors({0, 0}, {0, 0});
    at->SetPivot({0, 0});
    at->SetAnchoredPosition({16, 16});
    engine::ui::Text* text = engine::ui::CreateText("Text", backing, PointerHint::LockedText, 18, {404, 30});
    text->alignment = engine::ui::TextAnchor::MiddleLeft;
    text->color = engine::Color(1, 1, 1, 1);
    text->raycastTarget = false;
    text->rectTransform()->SetAnchoredPosition({0, 0});
    backing->gameObject()->AddComponent<PointerHint>();
}

} // namespace

void BuildMapContent(SceneUi& ui) {
    // One build scope: the creation calls run once every field below is set.
    engine::World& world = engine::World::Current();
    engine::World::BuildScope scope(world);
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

    sceneButton(ui, "StorageButton", "Penyimpanan", [] { Inventory::Show(); });

    MarketMenu* market = BuildMarketScreen(ui.menus, db);
    ui.menuManager->Menus.push_back(market);
    sceneButton(ui, "MarketButton", "Pasar", [h = engine::Handle<MarketMenu>(market)] {
        if (h) h->Show();
    });

    MissionMenu* missionMenu = BuildMissionScreen(ui.menus);
    ui.menuManager->Menus.push_back(missionMenu);
    sceneButton(ui, "MissionButton", "Misi", [h = engine::Handle<MissionMenu>(missionMenu)] {
        if (h) h->Show();
    });

    FishShopMenu* fishShop = BuildFishShopScreen(ui.menus, db);
    ui.menuManager->Menus.push_back(fishShop);
    sceneButton(ui, "FishShopButton", "Toko Ikan", [h = engine::Handle<FishShopMenu>(fishShop)] {
        if (h) h->Show();
    });

    LumboShopMenu* lumboShop = BuildLumboShopScreen(ui.menus, db);
    ui.menuManager->Menus.push_back(lumboShop);
    sceneButton(ui, "LumboShopButton", "Toko Lumbo", [h = engine::Handle<LumboShopMenu>(lumboShop)] {
        if (h) h->Show();
    });

    SettingsMenu* settings = BuildSettingsScreen(ui.menus);
    ui.menuManager->Menus.push_back(settings);
    sceneButton(ui, "SettingsButton", "Pengaturan", [h = engine::Handle<SettingsMenu>(settings)] {
        if (h) h->Show();
    });

    OtherMenu* other = BuildOtherScreen(ui.menus, db);
    ui.menuManager->Menus.push_back(other);
    sceneButton(ui, "OtherButton", "Lainnya", [h = engine::Handle<OtherMenu>(other)] {
        if (h) h->Show();
    });
    // The season pass; its button is where the icon of an opened gift box flies to.
    auto* pass = engine::GameObject::Create("EndYearPass")->AddComponent<EndYearPassManager>();
    EndYearPassMenu* passMenu = BuildEndYearPassScreen(ui.menus, db);
    pass->CheckpointCount = static_cast<int>(passMenu->Checkpoints.size());
    ui.menuManager->Menus.push_back(passMenu);
    sceneButton(ui, "EndYearPassButton", "Hadiah", [h = engine::Handle<EndYearPassMenu>(passMenu)] {
        if (h) h->Show();
    });
    PlayerSkinChangeMenu* outfits = BuildPlayerSkinChangeScreen(ui.menus);
    ui.menuManager->Menus.push_back(outfits);
    sceneButton(ui, "WardrobeButton", "Lemari", [h = engine::Handle<PlayerSkinChangeMenu>(outfits)] {
        if (h) h->Show();
    });
    pointerHint(ui);
    // Under every other screen (just above the scene buttons), so a screen opened while the
    // welcome is up lies over it; it decides on its own whether to show.
    WelcomeMenu* welcome = BuildWelcomeScreen(ui.menus);
    welcome->transform()->SetSiblingIndex(1);
    // First in the list too, so Esc closes a screen opened over it before the welcome.
    ui.menuManager->Menus.insert(ui.menuManager->Menus.begin(),
                                 engine::Handle<Velkor::UI::MenuController>(welcome));
}

} // namespace content

/*
 * Builds the user-interface canvas with its layers and wires the menu manager to them, then offers
 * a check of the UI templates against their index maps. BuildSceneUi hands back plain pointers to
 * what it made, so that a scene builder can add screens under the menus layer. The order of
 * creation gives the child numbers that SceneUiIndexMap lists, and it also decides which layer
 * lies over which.
 */
#include "content/ui/SceneUi.h"

#include "Scripts/Gameplay/GameMenuManager.h"
#include "Scripts/Gameplay/InGameNotif.h"
#include "content/ui/DarkBackground.h"
#include "content/ui/DialoguePanel.h"
#include "content/ui/LoketScreen.h"
#include "content/ui/PondScreen.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/ToastBar.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiFactory.h"

namespace content {

using Velkor::UI::PopupMenuType;

SceneUi BuildSceneUi() {
    engine::World& world = engine::World::Current();
    // Lives until the function returns, after the manager has its templates, popup parent and
    // mobile controls. Closing it sooner would end the build with those fields unset.
    engine::World::BuildScope scope(world);
    SceneUi ui;
    ui.canvas = engine::ui::CreateCanvas("UI");
    auto layer = [&](const char* name) {
        engine::ui::RectTransform* node = engine::ui::CreateNode(name, ui.canvas);
        node->Stretch();
        return node->transform();
    };
    ui.mobileControls = layer("MobileControls");
    ui.menus = layer("Menus");
    ui.popups = layer("Popups");
    // Made after the three layers, which makes it child 3 and puts it over the popups.
    ui.toast = engine::Instantiate(ToastBarTemplate(), ui.canvas->transform())->GetComponent<InGameNotif>();

    ui.menuManager = ui.canvas->gameObject()->AddComponent<Rivadan::Gameplay::GameMenuManager>();
    Velkor::UI::PopupMenuController& popups = ui.menuManager->PopupController;
    popups.Popup_TextOnly = PopupTemplate(PopupMenuType::Text);
    popups.Popup_TextOnly_Button = PopupTemplate(PopupMenuType::TextButton);
    popups.Popup_Icon = PopupTemplate(PopupMenuType::Icon);
    popups.Popup_Icon_Button = PopupTemplate(PopupMenuType::IconButton);
    popups.PopupParent = ui.popups;
    ui.menuManager->MobileControlMenu = ui.mobileControls->gameObject();
    return ui;
}

IndexMap SceneUiIndexMap() {
    IndexMap map{"UI", {}};
    // The empty path is the root itself; it is listed twice because one object carries both the
    // canvas and the manager.
    map.Add<engine::ui::Canvas>("", "UI")
        .Add<Velkor::UI::MenuManager>("", "UI")
        .Add("0", "MobileControls")
        .Add("1", "Menus")
        .Add("2", "Popups")
        .Add<Velkor::UI::GameNotif>("3", "ToastBar");
    return map;
}

// Goes through all the checks and doesn't stop at the first error; an empty result means that none
// was found. The list is kept by hand, so a new template is checked only once it has a line here.
std::vector<std::string> ValidateUiTemplates() {
    std::vector<std::string> errors;
    auto check = [&](const IndexMap& map, const engine::Template& tmpl) {
        for (std::string& e : map.Validate(tmpl)) {
            // Logged before the move below, which leaves the string without dependable text.
            engine::Log::Error(e);
            errors.push_back(std::move(e));
        }
    };
    for (PopupMenuType type :
         {PopupMenuType::Text, PopupMenuType::TextButton, PopupMenuType::Icon, PopupMenuType::IconButton})
        check(PopupIndexMap(type), PopupTemplate(type));
    check(DarkBackgroundIndexMap(), DarkBackgroundTemplate());
    check(ToastBarIndexMap(), ToastBarTemplate());
    check(DialoguePanelIndexMap(), DialoguePanelTemplate());
    check(PondSkinSlotIndexMap(), PondSkinSlotTemplate());
    check(LoketSkinSlotIndexMap(), LoketSkinSlotTemplate());
    return errors;
}

} // namespace content

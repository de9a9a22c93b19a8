/*
 * Builds the popups, the dark background, the toast bar and the whole scene UI without a display,
 * and compares them with index maps that state which child belongs at which path. One suite runs
 * the same check over a table of templates, and a deliberately broken template shows how
 * mismatches are reported. The remaining tests build the scene UI, click through its real layout
 * and read back popups, child names, text and the cursor. Screen, Application and Cursor keep
 * their state outside the world, so the fixture resets them before a test builds anything.
 */
#include "Scripts/Gameplay/GameMenu.h"
#include "Scripts/Gameplay/GameMenuManager.h"
#include "Scripts/Gameplay/InGameNotif.h"
#include "content/ui/DarkBackground.h"
#include "content/ui/PopupTemplates.h"
#include "content/ui/SceneUi.h"
#include "content/ui/ToastBar.h"
#include "engine/core/Application.h"
#include "engine/input/Cursor.h"
#include "engine/input/Screen.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/UiFactory.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuController.h"
#include "framework/ui/PopupInspector.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using content::IndexMap;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupInspector;
using Velkor::UI::PopupMenuType;

namespace {

// Puts each line on its own row and gives an empty string for an empty list. Comparing with ""
// therefore means no faults, and a failed comparison prints all of them.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

// Gives each test its own world and a UI driver working on it. Platform and cursor are reset at
// both ends, because a test may switch to Android or lock the pointer and the next one must not
// inherit that.
class UiTemplates : public ::testing::Test {
protected:
    UiTemplates() : ui(d) {
        Screen::Reset();
        Application::Reset();
        Cursor::Reset();
    }
    ~UiTemplates() override {
        Application::Reset();
        Cursor::Reset();
    }
    // Declared before the UI driver, which is constructed from it; members are built in
    // declaration order and destroyed in reverse.
    HeadlessDriver d;
    UiDriver ui;
};

// One row of the suite's table: the name that both the template and its map must carry, and the
// functions that make them. These are plain function pointers, so nothing is built until the test
// runs.
struct TemplateCase {
    const char* name;
    Template (*make)();
    IndexMap (*map)();
};

// This and the seven functions after it fix the popup type, because the table accepts only
// functions without arguments.
Template textOnly() {
    return content::PopupTemplate(PopupMenuType::Text);
}
Template textButton() {
    return content::PopupTemplate(PopupMenuType::TextButton);
}
Template icon() {
    return content::PopupTemplate(PopupMenuType::Icon);
}
Template iconButton() {
    return content::PopupTemplate(PopupMenuType::IconButton);
}
IndexMap textOnlyMap() {
    return content::PopupIndexMap(PopupMenuType::Text);
}
IndexMap textButtonMap() {
    return content::PopupIndexMap(PopupMenuType::TextButton);
}
IndexMap iconMap() {
    return content::PopupIndexMap(PopupMenuType::Icon);
}
IndexMap iconButtonMap() {
    return content::PopupIndexMap(PopupMenuType::IconButton);
}

// Joins the fixture with the table, so each row runs in a fresh world.
class TemplateMaps : public UiTemplates, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(TemplateMaps, TheBuiltTemplateFitsItsIndexMap) {
    const TemplateCase& c = GetParam();
    Template tmpl = c.make();
    EXPECT_EQ(tmpl.name, c.name);
    IndexMap map = c.map();
    EXPECT_EQ(map.templateName, c.name);
    // Validate() gives back one line per mismatch, so an empty result means that each path in the
    // map was matched.
    EXPECT_EQ(Joined(map.Validate(tmpl)), "");
    // Validation leaves nothing behind and wakes nothing.
    d.Frame();
    // A toast bar that woke during validation could have registered itself as the notifier. The
    // frame before this check gives leftovers time to show up.
    EXPECT_EQ(Instance::Find<Velkor::UI::GameNotif>(), nullptr);
    EXPECT_TRUE(d.world().activeScene()->GetRootGameObjects().empty());
}

// The last argument names each test after its row. The test framework accepts only letters, digits
// and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Templates, TemplateMaps,
                         ::testing::Values(TemplateCase{"Popup_TextOnly", textOnly, textOnlyMap},
                                           TemplateCase{"Popup_TextOnly_Button", textButton, textButtonMap},
                                           TemplateCase{"Popup_Icon", icon, iconMap},
                                           TemplateCase{"Popup_Icon_Button", iconButton, iconButtonMap},
                                           TemplateCase{"DarkBG", content::DarkBackgroundTemplate,
                                                        content::DarkBackgroundIndexMap},
                                           TemplateCase{"ToastBar", content::ToastBarTemplate,
                                                        content::ToastBarIndexMap}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTemplates, EveryUiTemplateValidates) {
    // Faults are looked for in two places: in the returned list and in the error log written while
    // the templates are built.
    testing_support::LogCapture log;
    EXPECT_EQ(Joined(content::ValidateUiTemplates()), "");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(UiTemplates, TheValidatorNamesWhatDoesNotFit) {
    // A popup whose buttons were swapped and whose close button lost its label.
    Template broken{"Broken", [](Transform* parent) {
                        auto* root = ui::CreateNode("Broken", parent);
                        auto* row = ui::CreateNode("Buttons", root);
                        // Button2 is created first and so becomes child 0 of the row, where the
                        // map expects Button1. Close is a plain image, so it has no Button
                        // component.
                        ui::CreateButton("Button2", row, "B");
                        ui::CreateButton("Button1", row, "A");
                        ui::CreateImage("Close", root, {40, 40});
                        return root->gameObject();
                    }};
    // Paths are child indices counted from the root. "0/1/0" goes to the row, then its second
    // button, then that button's label; it matches and so is absent from the report.
    IndexMap map{"Broken", {}};
    map.Add("0", "Buttons")
        .Add<ui::Button>("0/0", "Button1")
        .Add<ui::Text>("0/1/0", "Text")
        .Add<ui::Button>("1", "Close")
        .Add("2", "Extra")
        .Add("x", "Bad");
    // Faults come in the order of the map's entries. The root has only children 0 and 1, so "2" is
    // missing, and a path that is not a number is reported the same way.
    EXPECT_EQ(Joined(map.Validate(broken)), "template 'Broken', child 0/0 ('Button1'): found 'Button2'\n"
                                            "template 'Broken', child 1 ('Close'): has no Button\n"
                                            "template 'Broken', child 2 ('Extra'): missing\n"
                                            "template 'Broken', child x ('Bad'): missing\n");
    // A build function that returns null gives a single message, even though the map has no
    // entries to check.
    Template empty{"Empty", [](Transform*) -> GameObject* { return nullptr; }};
    EXPECT_EQ(Joined(IndexMap{"Empty", {}}.Validate(empty)), "template 'Empty' built nothing\n");
}

TEST_F(UiTemplates, TheSceneUiRootFitsItsMapAndRegistersItsServices) {
    content::SceneUi scene = content::BuildSceneUi();
    // Check() is given an object that already exists, whereas Validate() is given a template.
    EXPECT_EQ(Joined(content::SceneUiIndexMap().Check(scene.canvas->gameObject())), "");
    EXPECT_EQ(Instance::Find<MenuManager>(), scene.menuManager);
    EXPECT_EQ(Instance::Find<Velkor::UI::GameNotif>(), scene.toast);
    // The service is looked up as the base MenuManager, but the object behind it must be the
    // game's own subclass.
    EXPECT_STREQ(scene.menuManager->TypeName(), "GameMenuManager");
    EXPECT_EQ(scene.menuManager->PopupController.PopupParent.Get(), scene.popups);
    EXPECT_FALSE(scene.mobileControls->gameObject()->activeSelf());
    EXPECT_FALSE(Cursor::visible()); // no screen: the pointer is locked
}

TEST_F(UiTemplates, OnAndroidTheSceneUiShowsTheTouchControls) {
    // Set before the build, because the touch controls are checked straight after it with no frame
    // in between.
    Application::platform() = RuntimePlatform::Android;
    content::SceneUi scene = content::BuildSceneUi();
    EXPECT_TRUE(scene.mobileControls->gameObject()->activeSelf());
}

TEST_F(UiTemplates, PopupsFromTheSceneUiAreClickedThroughTheirRealLayout) {
    content::BuildSceneUi();
    // Each callback adds its own word, so the string shows which ones ran, in what order and how
    // often.
    std::string trace;
    MenuManager::Popup(
        PopupMenuType::IconButton, "Beli Bibit", "Beli 1 bibit lele?", "lele", "Beli", "Batal",
        [&] { trace += "beli "; }, [&] { trace += "batal "; });
    Velkor::UI::PopupInfo info = PopupInspector::Top();
    EXPECT_EQ(PopupInspector::Line(info),
              "Popup_Icon_Button \"Beli Bibit\" \"Beli 1 bibit lele?\" icon=lele [Beli] [Batal] [X]");
    // Button2 is the second label, "Batal", so only the cancel callback may run.
    EXPECT_TRUE(ui.Click("UI/Popups/Popup_Icon_Button/Window/Buttons/Button2"));
    EXPECT_EQ(trace, "batal ");
    // The popup list is read only after one more frame has run.
    d.Frame();
    EXPECT_TRUE(PopupInspector::List().empty());

    // One button alone, then the close control.
    MenuManager::Popup(
        PopupMenuType::TextButton, "Gagal", "Uangmu Tidak Cukup", "", "Topup Yuk", "Batal",
        [&] { trace += "topup "; }, nullptr);
    // The cancel callback is null here, and the popup is answered with its first button.
    EXPECT_TRUE(ui.Click("UI/Popups/Popup_TextOnly_Button/Window/Buttons/Button1"));
    MenuManager::Popup(PopupMenuType::Text, "Info", "Halo");
    EXPECT_TRUE(ui.Click("UI/Popups/Popup_TextOnly/Window/Close"));
    // The close control added nothing: "topup " came from the button, and the plain text popup has
    // no callbacks.
    EXPECT_EQ(trace, "batal topup ");
    d.Frame();
    EXPECT_EQ(ui.ChildNames("UI/Popups"), std::vector<std::string>{});
}

// A minimal screen whose Show() lets the test call the controller's Open().
class Shop : public Velkor::UI::MenuController {
    ENGINE_TYPE(Shop)

public:
    void Show() { Open(); }
};

TEST_F(UiTemplates, AScreenWithTheDarkBackgroundClosesOnABackgroundClick) {
    content::SceneUi scene = content::BuildSceneUi();
    Shop* shop = nullptr;
    d.Build([&] {
        auto* root = ui::CreateImage("Shop", scene.menus, {500, 400});
        root->gameObject()->AddComponent<Rivadan::Gameplay::GameMenu>()->DarkBG =
            content::DarkBackgroundTemplate();
        // Hidden before the controller is added, so the screen starts closed and only Show()
        // brings it up.
        root->gameObject()->SetActive(false);
        shop = root->gameObject()->AddComponent<Shop>();
        // Listed with the manager, which is then asked whether any menu is showing.
        scene.menuManager->Menus.push_back(shop);
    });
    shop->Show();
    // The background comes before the screen among the children, so it is drawn behind it and the
    // screen stays on top.
    EXPECT_EQ(ui.ChildNames("UI/Menus"), (std::vector<std::string>{"DarkBG", "Shop"}));
    EXPECT_TRUE(scene.menuManager->HasMenuShowed());
    // This point near the corner misses the 500 by 400 panel and lands on the background, which
    // closes the screen.
    EXPECT_TRUE(ui.ClickAt({30, 30}));
    EXPECT_FALSE(shop->Active());
    EXPECT_FALSE(scene.menuManager->HasMenuShowed());
    EXPECT_FALSE(Cursor::visible());
    // The background is created for the time the screen is open and removed with it, while the
    // screen itself stays, inactive.
    EXPECT_EQ(ui.ChildNames("UI/Menus"), (std::vector<std::string>{"Shop"}));
}

TEST_F(UiTemplates, TheToastBarShowsAPushedToast) {
    content::BuildSceneUi();
    Velkor::UI::GameNotif::Push("Ikan berhasil ditangkap")->Icon("lele");
    EXPECT_TRUE(d.Until([&] { return ui.IsVisible("UI/ToastBar/Bar"); }, 20));
    EXPECT_EQ(ui.TextOf("UI/ToastBar/Bar/Text"), "Ikan berhasil ditangkap");
    EXPECT_EQ(ui.SpriteOf("UI/ToastBar/Bar/Icon"), "lele");
    // Gives the layout time to settle before widths are measured.
    d.Frames(3);
    // The bar is fitted to its content: both paddings, the icon, the spacing and the text.
    const float text = ui::RectTransform::Of(ui.Find("UI/ToastBar/Bar/Text"))->rect().width;
    // The fixed parts add up to 84, so a text 200 wide needs a bar of 284.
    EXPECT_FLOAT_EQ(ui::RectTransform::Of(ui.Find("UI/ToastBar/Bar"))->rect().width,
                    16 + 40 + 12 + text + 16);
    // The toast must not catch the pointer, or it would block clicks on whatever lies beneath it.
    EXPECT_FALSE(ui.ui().IsPointerOverUI(ui.CenterOf("UI/ToastBar/Bar")));
}

} // namespace

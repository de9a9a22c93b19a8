/*
 * Checks the menu manager, the dark background behind a screen, and tabbed menus. Screens are
 * opened through their controller and closed by their own Close or by a click at a screen
 * position; the tests then compare the manager's events and shown state, the mouse pointer and the
 * object tree. The background tests repeat this with the controller in different places relative
 * to its Menu. The tab tests use their own fixture, which builds three buttons with three panels
 * and reads the visible panels as a string of 0 and 1.
 */
#include "LogCapture.h"
#include "MenuFixture.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MultiPanelMenu.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using namespace frameworktest;
using Velkor::UI::Menu;
using Velkor::UI::MenuManager;
using Velkor::UI::MultiPanelMenu;

namespace {

class MenuTest : public MenuFixture {};

// ---------------------------------------------------------------- manager

TEST_F(MenuTest, HasMenuShowedCountsActiveListedScreensAndForceDisable) {
    auto* listed = AddScreen("Listed");
    auto* unlisted = AddScreen("Unlisted");
    // Takes Unlisted, the last one added, out of the list again. It can still be opened but must
    // not count as a shown menu.
    manager->Menus.pop_back();
    EXPECT_FALSE(manager->HasMenuShowed());
    unlisted->Show();
    EXPECT_FALSE(manager->HasMenuShowed());
    listed->Show();
    EXPECT_TRUE(manager->HasMenuShowed());
    listed->Close();
    // No screen is open at this point, so the flag alone makes the manager report a menu.
    manager->ForceDisable = true;
    EXPECT_TRUE(manager->HasMenuShowed());
    // A listed screen that is gone counts for nothing.
    manager->ForceDisable = false;
    listed->Show();
    // Destroyed while open and without a Close, so its entry stays in Menus and refers to an
    // object that is gone.
    Destroy(listed->gameObject());
    d.Frame();
    EXPECT_FALSE(manager->HasMenuShowed());
}

// The first three fields are the setup; the last two are the state expected once Init has run.
struct InitCase {
    RuntimePlatform platform;
    bool presetShow;
    bool forceDisable;
    bool controlsShown;
    bool pointerFree;
};

class MenuInit : public MenuFixture, public ::testing::WithParamInterface<InitCase> {};

TEST_P(MenuInit, ShowsTouchControlsOnAndroidAndSetsThePointer) {
    const InitCase c = GetParam();
    // Set before the Build block because Init reads the platform. ~MenuFixture resets it.
    Application::platform() = c.platform;
    // The fixture's own manager has already run Init with the default settings, so each case needs
    // a fresh one.
    TestMenuManager* second = nullptr;
    GameObject* controls = nullptr;
    d.Build([&] {
        controls = CreateNode("MobileControls", canvas)->gameObject();
        second = GameObject::Create("Second")->AddComponent<TestMenuManager>();
        second->MobileControlMenu = controls;
        second->ShowMobileControl = c.presetShow;
        second->ForceDisable = c.forceDisable;
    });
    EXPECT_EQ(controls->activeSelf(), c.controlsShown);
    EXPECT_EQ(second->ShowMobileControl, c.controlsShown);
    EXPECT_EQ(PointerFree(), c.pointerFree);
    EXPECT_EQ(PointerLocked(), !c.pointerFree);
    // The newer manager takes over the registration, and it is found under MenuManager although
    // its own class is TestMenuManager.
    EXPECT_EQ(Instance::Find<MenuManager>(), second);
    EXPECT_TRUE(static_cast<bool>(second->PopupController.Instantiate));
}

// Touch controls show on Android by themselves and on desktop when preset. The pointer is locked
// in the first three cases, as no menu is open; ForceDisable in the last one counts as an open
// menu and leaves it free.
INSTANTIATE_TEST_SUITE_P(Cases, MenuInit,
                         ::testing::Values(InitCase{RuntimePlatform::Desktop, false, false, false, false},
                                           InitCase{RuntimePlatform::Android, false, false, true, false},
                                           InitCase{RuntimePlatform::Desktop, true, false, true, false},
                                           InitCase{RuntimePlatform::Desktop, false, true, false, true}));

// The events are not in pairs: two openings raise two shown events, but the closing of A raises
// none while B is open. Code that gives controls back on the closed event thus waits for the last
// screen.
TEST_F(MenuTest, TheClosedEventWaitsForTheLastScreen) {
    auto* a = AddScreen("A");
    auto* b = AddScreen("B");
    a->Show();
    b->Show();
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(PointerFree());
    a->Close();
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(PointerFree());
    b->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(PointerLocked());
}

// ---------------------------------------------------------------- dark background

TEST_F(MenuTest, OpeningPutsOneBackgroundRightBehindTheScreen) {
    AddScreen("Before");
    auto* screen = AddScreen("Shop");
    AddScreen("After");
    Menu* menu = MenuOf(screen);
    int onClosed = 0;
    menu->OnClosed.Add([&] { ++onClosed; });

    // The second round checks that a reopened screen gets a new background and that closing left
    // nothing behind.
    for (int opening = 0; opening < 2; ++opening) {
        screen->Show();
        GameObject* bg = menu->background();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->transform()->parent(), screen->transform()->parent());
        // Later siblings are drawn on top, so the background must come directly before its screen:
        // above Before, below Shop.
        EXPECT_EQ(bg->transform()->GetSiblingIndex() + 1, screen->transform()->GetSiblingIndex());
        screen->Close();
        EXPECT_EQ(onClosed, opening + 1);
        // The menu lets go of the background at once on closing, while the object is looked for in
        // the tree only after the next frame.
        EXPECT_EQ(menu->background(), nullptr);
        d.Frame();
        EXPECT_EQ(ui.ChildNames("Canvas/Menus"), (std::vector<std::string>{"Before", "Shop", "After"}));
    }
}

// The two switches first, then what an opening must make: whether there is a background, and how
// many times the animation hook is called.
struct OpeningCase {
    bool darkBackground;
    bool animation;
    bool backgroundMade;
    int animations;
};

class MenuOpening : public MenuFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(MenuOpening, MakesWhatItsSwitchesAskFor) {
    const OpeningCase c = GetParam();
    std::vector<Transform*> animated;
    // The hook is static and captures a local vector; the fixture's destructor clears it. It
    // replaces the real animation, so a call can be counted without waiting for any movement.
    Menu::PlayAnimationAction = [&](Transform* t) { animated.push_back(t); };
    auto* screen = AddScreen("Shop");
    MenuOf(screen)->DarkBackground = c.darkBackground;
    MenuOf(screen)->Animation = c.animation;
    screen->Show();
    EXPECT_EQ(MenuOf(screen)->background() != nullptr, c.backgroundMade);
    ASSERT_EQ(static_cast<int>(animated.size()), c.animations);
    if (c.animations) {
        EXPECT_EQ(animated[0], screen->transform());
    }
}

// The switches work apart from each other: turning one off leaves the effect of the other in
// place.
INSTANTIATE_TEST_SUITE_P(Cases, MenuOpening,
                         ::testing::Values(OpeningCase{true, true, true, 1},
                                           OpeningCase{false, true, false, 1},
                                           OpeningCase{true, false, true, 0}));

// Where a screen's controller sits relative to its Menu root.
enum class Layout { OnRoot, AboveRoot, Elsewhere };

class BackgroundClick : public MenuFixture, public ::testing::WithParamInterface<Layout> {
protected:
    // OnRoot puts the controller on the Menu root itself. AboveRoot puts it on a holder that is
    // the parent of the root. Elsewhere gives the holder no parent and leaves the root under
    // "Menus", so the two are linked by the Root handle alone.
    TestScreen* MakeScreen() {
        if (GetParam() == Layout::OnRoot) return AddScreen("Shop");
        auto* holder =
            CreateNode("ShopScreen", GetParam() == Layout::AboveRoot ? menus->transform() : nullptr);
        holder->Stretch();
        GameObject* root =
            MenuRoot("Shop", GetParam() == Layout::AboveRoot ? static_cast<Component*>(holder) : menus);
        auto* screen = holder->gameObject()->AddComponent<TestScreen>();
        if (GetParam() == Layout::Elsewhere) screen->Root = root;
        // AddScreen is not used for these two layouts, so the screen has to be listed by hand to
        // be counted.
        manager->Menus.push_back(screen);
        return screen;
    }

    // All that a closing must leave behind, in one value with a default comparison, so that both
    // ways of closing can be held against the same kind of result.
    struct After {
        bool active, hasMenu, rootShown, pointerLocked, backgroundLeft;
        int closedEvents, onClosed, closes;
        bool operator==(const After&) const = default;
    };
    After Observe(TestScreen* screen, int onClosed) {
        // A background that was just destroyed needs a frame to leave the tree, or backgroundLeft
        // would still be true.
        d.Frame();
        return {screen->Active(),
                manager->HasMenuShowed(),
                screen->MenuObject()->activeSelf(),
                PointerLocked(),
                ui.Exists("Canvas/Menus/DarkBG") || ui.Exists("Canvas/Menus/ShopScreen/DarkBG"),
                closed,
                onClosed,
                screen->closes};
    }
};

TEST_P(BackgroundClick, ClosesTheScreenThroughItsOwnerLikeItsOwnClose) {
    auto* screen = MakeScreen();
    int onClosed = 0;
    MenuOf(screen)->OnClosed.Add([&] { ++onClosed; });
    // Stands for game controls that are switched off while a menu is open, driven by the two
    // events like a real listener.
    bool controls = true;
    manager->OnMenuShowedCallback.Add([&] { controls = false; });
    manager->OnMenuClosedCallback.Add([&] { controls = true; });

    screen->Show();
    ASSERT_FALSE(controls);
    screen->Close();
    After byOwnClose = Observe(screen, onClosed);
    EXPECT_TRUE(controls);

    screen->Show();
    ASSERT_FALSE(controls);
    EXPECT_TRUE(ui.ClickAt({40, 40})); // the corner: background only
    After byBackground = Observe(screen, onClosed);
    EXPECT_TRUE(controls);

    // The counters are not reset between the two rounds, so the second result has 2 where the
    // first has 1: one more closed event, one more OnClosed and one more Close call. All else must
    // be equal.
    EXPECT_EQ(byOwnClose, (After{false, false, false, true, false, 1, 1, 1}));
    EXPECT_EQ(byBackground, (After{false, false, false, true, false, 2, 2, 2}));
}

INSTANTIATE_TEST_SUITE_P(Layouts, BackgroundClick,
                         ::testing::Values(Layout::OnRoot, Layout::AboveRoot, Layout::Elsewhere));

TEST_F(MenuTest, ABackgroundClickOverAnotherScreenClosesOnlyTheTopOne) {
    auto* under = AddScreen("Under");
    auto* top = AddScreen("Top");
    under->Show();
    top->Show();
    // Both backgrounds fill the same area, and the one of Top lies over the one of Under. One
    // click must reach just the upper one, so the closed event does not come and the pointer stays
    // free.
    EXPECT_TRUE(ui.ClickAt({40, 40}));
    EXPECT_FALSE(top->Active());
    EXPECT_TRUE(under->Active());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(PointerFree());
    EXPECT_EQ(under->closes, 0);
}

TEST_F(MenuTest, WithoutClickToCloseTheBackgroundOnlyBlocks) {
    auto* screen = AddScreen("Shop");
    MenuOf(screen)->ClickBGToClose = false;
    screen->Show();
    // The click may well be taken by the background; what counts is that the screen stays open and
    // its Close is not called.
    ui.ClickAt({40, 40});
    EXPECT_TRUE(screen->Active());
    EXPECT_TRUE(screen->MenuObject()->activeSelf());
    EXPECT_EQ(screen->closes, 0);
}

TEST_F(MenuTest, ABackgroundClickOnARootWithoutScreenStillGivesTheControlsBack) {
    GameObject* root = MenuRoot("Loose", menus);
    root->SetActive(true);
    // There is no controller to announce this menu, so the test tells the manager itself. The
    // click then has to hide the root and raise the closed event without a controller to go
    // through.
    manager->OnMenuShowed();
    EXPECT_TRUE(ui.ClickAt({40, 40}));
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(PointerLocked());
}

// ---------------------------------------------------------------- tabs

class TabScreen : public MultiPanelMenu {
    ENGINE_TYPE(TabScreen)

public:
    using MultiPanelMenu::InitToolbar;
    using MultiPanelMenu::OpenPanel;
    int current() const { return CurrentPanelIdx; }
};

class TabTest : public MenuFixture {
protected:
    // The buttons stand at x = -200, 0 and 200. Button i belongs to panel i by its place in the
    // two lists, so both must be filled in the same order. The panels all start active, and the
    // first OpenPanel hides the others.
    TabTest() {
        auto* root = CreateImage("Tabs", menus, {800, 600});
        tabs = root->gameObject()->AddComponent<TabScreen>();
        for (int i = 0; i < 3; ++i) {
            auto* button =
                PlacedButton("Tab" + std::to_string(i), root, "T", {-200.f + 200.f * i, 250}, {160, 40});
            tabs->ToolbarButtons.push_back(button);
            tabs->Panels.push_back(CreateNode("Panel" + std::to_string(i), root)->gameObject());
        }
        tabs->SetToolbarColors(Color::green(), Color::gray(), MultiPanelMenu::ToolbarColorType::Icon);
    }
    // One digit a panel in list order, so "001" means that panel 2 alone is shown.
    std::string Shown() const {
        std::string out;
        for (auto& p : tabs->Panels)
            out += p->activeSelf() ? '1' : '0';
        return out;
    }
    TabScreen* tabs = nullptr;
    std::vector<int> opened;
};

TEST_F(TabTest, OpenPanelShowsOnePanelAndRaisesOncePerChange) {
    tabs->InitToolbar([&](int i) { opened.push_back(i); });
    tabs->OpenPanel(2);
    // Opening the current panel again changes nothing and must not raise the callback a second
    // time.
    tabs->OpenPanel(2);
    EXPECT_EQ(opened, (std::vector<int>{2}));
    EXPECT_EQ(Shown(), "001");
    EXPECT_EQ(tabs->current(), 2);
    tabs->OpenPanel(0);
    EXPECT_EQ(opened, (std::vector<int>{2, 0}));
    EXPECT_EQ(Shown(), "100");
}

struct TintCase {
    MultiPanelMenu::ToolbarColorType colorFor;
    const char* tinted; // "button", "label" or "icon"
};

class TabTint : public TabTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TabTint, TintsTheButtonOrItsFirstChild) {
    const TintCase c = GetParam();
    tabs->SetToolbarColors(Color::green(), Color::gray(), c.colorFor);
    // The first child of a button is its label. Putting an icon before it makes the icon the first
    // child, which then takes the tint in place of the label.
    if (std::string(c.tinted) == "icon")
        for (auto& b : tabs->ToolbarButtons)
            CreateImage("Icon", b.Get(), {20, 20})->transform()->SetAsFirstSibling();
    tabs->OpenPanel(1);
    // The opened tab, 1, must have the active green and the other two the inactive gray. The
    // graphic that is not chosen keeps its white, which shows that one of the two is tinted and
    // not both.
    for (int i = 0; i < 3; ++i) {
        Button* b = tabs->ToolbarButtons[static_cast<std::size_t>(i)].Get();
        const Color want = i == 1 ? Color::green() : Color::gray();
        Graphic* own = b->GetComponent<Image>();
        Graphic* child = b->transform()->GetChild(0)->gameObject()->GetComponent<Graphic>();
        if (std::string(c.tinted) == "button") {
            EXPECT_EQ(own->color, want);
            EXPECT_EQ(child->color, Color::white());
        } else {
            EXPECT_EQ(child->color, want);
            EXPECT_EQ(own->color, Color::white());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TabTint,
                         ::testing::Values(TintCase{MultiPanelMenu::ToolbarColorType::Button, "button"},
                                           TintCase{MultiPanelMenu::ToolbarColorType::Icon, "label"},
                                           TintCase{MultiPanelMenu::ToolbarColorType::Icon, "icon"}));

// The first InitToolbar removes listeners added in code and puts its own in place; persistent ones
// stay. The second call has no effect, so its callback is never run and a click does not open a
// tab twice.
TEST_F(TabTest, InitToolbarWiresTheButtonsOnceAndKeepsContentListeners) {
    int bound = 0, coded = 0;
    Button* tab1 = tabs->ToolbarButtons[1].Get();
    tab1->onClick.AddPersistentListener([&] { ++bound; });
    tab1->onClick.AddListener([&] { ++coded; });
    std::vector<int> second;
    tabs->InitToolbar([&](int i) { opened.push_back(i); });
    tabs->InitToolbar([&](int i) { second.push_back(i); });
    EXPECT_TRUE(ui.Click("Canvas/Menus/Tabs/Tab1"));
    EXPECT_TRUE(ui.Click("Canvas/Menus/Tabs/Tab2"));
    EXPECT_EQ(opened, (std::vector<int>{1, 2}));
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(coded, 0);
    // A click on Tab1 runs both the persistent listener and the toolbar's own, so the count of 1
    // covers the toolbar's and leaves the persistent one out.
    EXPECT_EQ(tab1->onClick.listenerCount(), 1u);
}

TEST_F(TabTest, OpenPanelByObjectOpensItsTabAndRefusesAStranger) {
    tabs->InitToolbar([&](int i) { opened.push_back(i); });
    tabs->OpenPanel(tabs->Panels[1].Get());
    EXPECT_EQ(tabs->current(), 1);
    EXPECT_EQ(Shown(), "010");

    GameObject* stranger = CreateNode("Stranger", menus)->gameObject();
    // Capturing starts after the valid opening, so the two errors belong to the two refused calls.
    LogCapture log;
    tabs->OpenPanel(stranger);
    // The cast makes the argument a GameObject pointer, so the null goes to the overload that
    // looks up a panel by object. Like the stranger, it must log one error and leave the open tab
    // as it was.
    tabs->OpenPanel(static_cast<GameObject*>(nullptr));
    EXPECT_EQ(tabs->current(), 1);
    EXPECT_EQ(Shown(), "010");
    EXPECT_EQ(opened, (std::vector<int>{1}));
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("Stranger"), std::string::npos);
}

} // namespace

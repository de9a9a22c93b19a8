/*
 * Opens popups through the overloads of MenuManager::Popup and checks what they show, what a
 * button press does and in which order the effects come. A test reads a popup back through
 * PopupInspector, then works it with Press or with a click on its canvas path. The fixture lends
 * the manager, the popups parent, the shown and closed counters and the driver d. Press marks a
 * closing popup for destruction and the object goes with the next d.Frame(), so a test that
 * presses and then expects it gone runs a frame in between.
 */
#include "LogCapture.h"
#include "MenuFixture.h"
#include "framework/ui/PopupInspector.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using namespace engine::ui;
using namespace frameworktest;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupButtonInfo;
using Velkor::UI::PopupInfo;
using Velkor::UI::PopupInspector;
using Velkor::UI::PopupMenuType;

namespace {

class PopupTest : public MenuFixture {
protected:
    // Flattens the visible buttons into strings such as "Button1:Ya", so that one comparison
    // checks which buttons show, their order and their texts. A hidden button is absent from the
    // list, not present with an empty label.
    static std::vector<std::string> Labels(const PopupInfo& info) {
        std::vector<std::string> out;
        for (const PopupButtonInfo& b : info.buttons)
            out.push_back(b.role + ":" + b.label);
        return out;
    }
    // The full form with every close flag given.
    GameObject* Ask(bool confirmClose, bool cancelClose = true) {
        // Each callback adds a word and a space to trace, so "confirm confirm " tells both how
        // often and in what order they ran. confirmClose decides whether Button1 closes the popup,
        // and the final true keeps the Close button visible.
        return MenuManager::Popup(
            PopupMenuType::TextButton, "Beli", "Yakin?", "", "Ya", "Batal", [this] { trace += "confirm "; },
            [this] { trace += "cancel "; }, [this] { trace += "closed "; }, confirmClose, cancelClose, true);
    }
    std::string trace;
};

TEST_F(PopupTest, APlainMessageShowsOnlyTheCloseButtonAndCloses) {
    GameObject* popup = MenuManager::Popup(PopupMenuType::Text, "Info", "Halo");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform()->parent(), popups->transform());
    PopupInfo info = PopupInspector::Top();
    EXPECT_EQ(info.name, "Popup_TextOnly");
    EXPECT_EQ(info.title, "Info");
    EXPECT_EQ(info.text, "Halo");
    EXPECT_EQ(Labels(info), (std::vector<std::string>{"Close:X"}));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(PointerFree());

    // A handle, because the raw pointer must not be used once the click has removed the popup,
    // while the handle then tests false.
    Handle<GameObject> handle(popup);
    EXPECT_TRUE(ui.Click("Canvas/Popups/Popup_TextOnly/Window/Close"));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(PointerLocked());
    EXPECT_FALSE(handle);
    EXPECT_TRUE(PopupInspector::List().empty());
}

// No form here passes an action, so even the two button templates come up with the Close button
// alone.
TEST_F(PopupTest, TheShortFormsMakeTheirTypesTemplateWithTheIconAndNoButtons) {
    struct Case {
        PopupMenuType type;
        const char* icon;
        const char* name;
        const char* shownIcon;
    };
    // The "coin" case passes an icon to a template that shows none: the icon is dropped and reads
    // back as "".
    for (const Case& c : {Case{PopupMenuType::Text, nullptr, "Popup_TextOnly", ""},
                          Case{PopupMenuType::TextButton, "coin", "Popup_TextOnly_Button", ""},
                          Case{PopupMenuType::Icon, "fish", "Popup_Icon", "fish"},
                          Case{PopupMenuType::IconButton, "pellet", "Popup_Icon_Button", "pellet"}}) {
        // A null icon selects the overload without an icon argument, so the null itself is not
        // passed on.
        GameObject* popup =
            c.icon ? MenuManager::Popup(c.type, "T", "X", c.icon) : MenuManager::Popup(c.type, "T", "X");
        ASSERT_NE(popup, nullptr);
        // Popups from earlier rounds stay open, so the returned object is described directly
        // instead of asking for the top one.
        PopupInfo info = PopupInspector::Describe(*popup->GetComponent<PopupMenu>());
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.icon, c.shownIcon);
        EXPECT_EQ(Labels(info), (std::vector<std::string>{"Close:X"})) << c.name;
    }
}

TEST_F(PopupTest, ATypeOutsideTheFourMakesNothing) {
    LogCapture log;
    EXPECT_EQ(MenuManager::Popup(static_cast<PopupMenuType>(4), "T", "X"), nullptr);
    EXPECT_EQ(popups->transform()->childCount(), 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PopupTest, ButtonsShowOnlyWithAnActionAndTakeTheirLabels) {
    // The second action is null, so Button2 stays hidden although it was given the label "Batal".
    MenuManager::Popup(
        PopupMenuType::IconButton, "Beli", "Beli ikan?", "lele", "Ya", "Batal", [] {}, nullptr);
    EXPECT_EQ(Labels(PopupInspector::Top()), (std::vector<std::string>{"Button1:Ya", "Close:X"}));
    MenuManager::Popup(
        PopupMenuType::IconButton, "Beli", "Beli ikan?", "lele", "Ya", "Batal", [] {}, [] {});
    EXPECT_EQ(Labels(PopupInspector::Top()),
              (std::vector<std::string>{"Button1:Ya", "Button2:Batal", "Close:X"}));
    // The last false hides the Close button, which leaves Button1 as the one way out. The two
    // earlier popups are still open, hence the count of three below.
    MenuManager::Popup(
        PopupMenuType::IconButton, "Gagal", "Uangmu Tidak Cukup", "", "Topup Yuk", "", [] {}, nullptr,
        nullptr, true, true, false);
    EXPECT_EQ(Labels(PopupInspector::Top()), (std::vector<std::string>{"Button1:Topup Yuk"}));
    EXPECT_EQ(PopupInspector::List().size(), 3u);
}

TEST_F(PopupTest, AClosingConfirmTellsTheManagerFirstThenActsThenGoes) {
    // Both values are sampled inside the action, since after Press they could no longer tell which
    // came first. The -1 keeps an action that did not run apart from one that ran with closed at
    // 0.
    bool lockedWhenRun = false;
    int closedWhenRun = -1;
    GameObject* popup = MenuManager::Popup(
        PopupMenuType::TextButton, "Beli", "Yakin?", "", "Ya", "Batal",
        [&] {
            lockedWhenRun = PointerLocked();
            closedWhenRun = closed;
            trace += "confirm ";
        },
        [&] { trace += "cancel "; });
    Handle<GameObject> handle(popup);
    EXPECT_TRUE(PopupInspector::Press("Ya"));
    EXPECT_EQ(trace, "confirm ");
    EXPECT_TRUE(lockedWhenRun);
    EXPECT_EQ(closedWhenRun, 1);
    // The object still exists here, so the raw pointer may be read; the frame below is what
    // empties the handle.
    EXPECT_TRUE(popup->markedForDestroy());
    d.Frame();
    EXPECT_FALSE(handle);
}

TEST_F(PopupTest, AButtonThatDoesNotCloseActsAndLeavesThePopupOpen) {
    GameObject* popup = Ask(false);
    // Clicking twice proves that the button still works after its first action, not merely that
    // the popup is still there.
    EXPECT_TRUE(ui.Click("Canvas/Popups/Popup_TextOnly_Button/Window/Button1"));
    EXPECT_TRUE(ui.Click("Canvas/Popups/Popup_TextOnly_Button/Window/Button1"));
    EXPECT_EQ(trace, "confirm confirm ");
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(popup->markedForDestroy());
    EXPECT_EQ(PopupInspector::List().size(), 1u);
    // The caller closes it through the object it got.
    Destroy(popup);
    // The list leaves out a destroyed popup at once, without a frame, and so Press finds no button
    // to act on.
    EXPECT_TRUE(PopupInspector::List().empty());
    EXPECT_FALSE(PopupInspector::Press("Ya"));
    EXPECT_EQ(trace, "confirm confirm ");
}

TEST_F(PopupTest, AClosedPopupsButtonsDoNothingForTheRestOfTheFrame) {
    struct Case {
        const char* first;
        const char* second;
        const char* trace;
    };
    // The first press wins. With Close and then Button2, the trace is "closed " and "cancel " is
    // not added.
    for (const Case& c : {Case{"Button1", "Button1", "confirm "}, Case{"Button1", "Close", "confirm "},
                          Case{"Close", "Button2", "closed "}, Case{"Button2", "Button1", "cancel "}}) {
        trace.clear();
        closed = 0;
        PopupMenu* popup = Ask(true)->GetComponent<PopupMenu>();
        auto button = [&](const std::string& role) {
            return role == "Button1"   ? popup->Button1.Get()
                   : role == "Button2" ? popup->Button2.Get()
                                       : popup->CloseButton.Get();
        };
        button(c.first)->Press();
        button(c.second)->Press();
        // Calls the handler without going through a button, so the guard has to sit in the popup
        // itself and not just in its buttons.
        popup->Option1();
        EXPECT_EQ(trace, c.trace) << c.first << " then " << c.second;
        EXPECT_EQ(closed, 1);
        // Removes this round's popup before the next one opens.
        d.Frame();
    }
}

TEST_F(PopupTest, ClosingAPopupOverAnOpenScreenKeepsThePointerFree) {
    AddScreen("Shop")->Show();
    Ask(true);
    // One for the screen and one for the popup.
    EXPECT_EQ(shown, 2);
    // The label of this button is "X", so Press has to match by role as well as by label.
    EXPECT_TRUE(PopupInspector::Press("Close"));
    EXPECT_EQ(trace, "closed ");
    // The counter stays at 0 because the Shop screen is still open, and for the same reason the
    // pointer is not locked again.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(PointerFree());
    EXPECT_TRUE(manager->HasMenuShowed());
}

TEST_F(PopupTest, APopupNeverCountsAsAShownScreen) {
    Ask(true);
    EXPECT_FALSE(manager->HasMenuShowed());
}

TEST_F(PopupTest, AFailingActionStillClosesThePopup) {
    GameObject* popup = MenuManager::Popup(
        PopupMenuType::TextButton, "T", "X", "", "Ya", "Batal", [] { throw std::runtime_error("boom"); },
        nullptr);
    // Capturing starts after the popup is made, so the single expected error can come only from
    // the press.
    LogCapture log;
    EXPECT_TRUE(PopupInspector::Press("Ya"));
    EXPECT_TRUE(popup->markedForDestroy());
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("boom"), std::string::npos);
}

TEST_F(PopupTest, TheTemplateFormUsesTheGivenTemplate) {
    // The first action is null and the last flag is false, so of the three possible buttons only
    // Button2 remains.
    GameObject* popup = MenuManager::Popup(
        TestPopupTemplate("Special", true), "T", "X", "star", "A", "B", nullptr, [] {}, nullptr, true, true,
        false);
    ASSERT_NE(popup, nullptr);
    PopupInfo info = PopupInspector::Top();
    EXPECT_EQ(info.name, "Special");
    EXPECT_EQ(info.icon, "star");
    EXPECT_EQ(Labels(info), (std::vector<std::string>{"Button2:B"}));
}

TEST_F(PopupTest, MissingPartsAreSkipped) {
    // This template sets InfoText and nothing else. Title, icon and buttons have no object to go
    // to, and passing them, actions included, must do no harm.
    engine::Template bare{"Bare", [](Transform* parent) {
                              auto* root = CreateNode("Bare", parent);
                              root->gameObject()->AddComponent<PopupMenu>()->InfoText =
                                  CreateText("Info", root, "");
                              return root->gameObject();
                          }};
    GameObject* popup = MenuManager::Popup(
        bare, "T", "only this", "icon", "A", "B", [] {}, [] {}, [] {}, true, true, true);
    ASSERT_NE(popup, nullptr);
    PopupInfo info = PopupInspector::Top();
    EXPECT_EQ(info.text, "only this");
    EXPECT_TRUE(info.buttons.empty());
}

TEST_F(PopupTest, NothingIsMadeWithoutAUsableTemplateOrManager) {
    LogCapture log;
    engine::Template noPopup{"Plain",
                             [](Transform* parent) { return CreateNode("Plain", parent)->gameObject(); }};
    EXPECT_EQ(MenuManager::Popup(
                  noPopup, "T", "X", "", "A", "B", [] {}, [] {}, nullptr, true, true, true),
              nullptr);
    // Gives deferred destruction its turn, so that an object built from the unusable template
    // would be gone before the children are counted.
    d.Frame();
    EXPECT_EQ(popups->transform()->childCount(), 0);
    EXPECT_EQ(MenuManager::Popup(
                  engine::Template{}, "T", "X", "", "A", "B", [] {}, [] {}, nullptr, true, true, true),
              nullptr);
    // Has to come last: without a manager the two template cases above would fail for the wrong
    // reason.
    Destroy(manager->gameObject());
    d.Frame();
    EXPECT_EQ(MenuManager::Popup(PopupMenuType::Text, "T", "X"), nullptr);
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(shown, 0);
}

TEST_F(PopupTest, PressPicksTheTopmostPopupWithThatLabel) {
    std::string pressed;
    MenuManager::Popup(
        PopupMenuType::TextButton, "First", "", "", "Ya", "Tidak", [&] { pressed += "first-ya "; },
        [&] { pressed += "first-tidak "; });
    MenuManager::Popup(
        PopupMenuType::TextButton, "Second", "", "", "Ya", "", [&] { pressed += "second-ya "; }, nullptr);
    EXPECT_EQ(PopupInspector::Top().title, "Second");
    // Second has no action for its other button, so the search goes past it to First. "Ya" is on
    // both, but First is already closing, so Second takes it.
    EXPECT_TRUE(PopupInspector::Press("Tidak"));
    EXPECT_TRUE(PopupInspector::Press("Ya"));
    EXPECT_FALSE(PopupInspector::Press("Ya")); // both are closing
    EXPECT_EQ(pressed, "first-tidak second-ya ");
    EXPECT_FALSE(PopupInspector::Press("Nope"));
    EXPECT_EQ(PopupInspector::Line(PopupInspector::Top()), "");
}

} // namespace

/*
 * Sets up the world shared by the menu and toast tests and clears global state around each test.
 * The constructor resets the screen and application, builds the objects inside one Build block,
 * then hooks two counters to the manager's events. Popups and dark backgrounds are given as
 * templates, a name with a builder function, so their objects come into being when a template is
 * built and not during setup. AddScreen makes a hidden screen and lists it in the manager; a test
 * then calls Show and Close on it and reads the counters, the pointer state or the object tree.
 */
#pragma once
// A headless world with a canvas, a menu manager wired to a small popup template, and helpers
// to make screens. Layout under the canvas: "Menus" (screens), "Popups" (PopupParent).
#include "engine/core/Application.h"
#include "engine/input/Cursor.h"
#include "engine/input/Screen.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/GameNotif.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuController.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/PopupMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace frameworktest {

// Runs Init from Awake. Settings that Init depends on are therefore assigned inside the same Build
// block that adds the component.
class TestMenuManager : public Velkor::UI::MenuManager {
    ENGINE_TYPE(TestMenuManager)

public:
    void Awake() override { Init(); }
};

// A screen opened and closed the usual way. Its root is `Root` when set, else the default.
class TestScreen : public Velkor::UI::MenuController {
    ENGINE_TYPE(TestScreen)

public:
    // Set when the controller is not on or above its Menu root, so that MenuObject can still find
    // the root.
    engine::Handle<engine::GameObject> Root;
    // Counts calls of Close by whatever route, which shows whether a background click went through
    // the controller or past it.
    int closes = 0;

    void Show() { Open(); }
    void Close() override {
        ++closes;
        MenuController::Close();
    }
    engine::GameObject* MenuObject() const override {
        return Root ? Root.Get() : MenuController::MenuObject();
    }
};

// CreateButton takes no position, so it is set afterwards as the anchored position, relative to
// the parent.
inline engine::ui::Button* PlacedButton(const std::string& name, engine::Component* parent,
                                        const std::string& label, engine::Vector2 at, engine::Vector2 size) {
    auto* b = engine::ui::CreateButton(name, parent, label, size);
    b->rectTransform()->SetAnchoredPosition(at);
    return b;
}

// "Popup" (PopupMenu, full-screen dim) / "Window" / Title, [Icon], Info, Button1, Button2, Close.
inline engine::Template TestPopupTemplate(std::string name, bool icon) {
    // The name and the icon flag are captured by value because the builder runs after this
    // function has returned.
    return {name, [name, icon](engine::Transform* parent) {
                auto* root = engine::ui::CreateImage(name, parent, {}, engine::Color(0, 0, 0, 0.4f));
                root->rectTransform()->Stretch();
                auto* popup = root->gameObject()->AddComponent<PopupMenu>();
                auto* window = engine::ui::CreateImage("Window", root, {600, 400});
                popup->TitleText = engine::ui::CreateText("Title", window, "", 20, {500, 40});
                popup->TitleText->rectTransform()->SetAnchoredPosition({0, 150});
                // Without the flag popup->Icon is left unset, as the text-only templates have no
                // icon object.
                if (icon) {
                    popup->Icon = engine::ui::CreateImage("Icon", window, {64, 64});
                    popup->Icon->rectTransform()->SetAnchoredPosition({0, 80});
                }
                popup->InfoText = engine::ui::CreateText("Info", window, "", 14, {500, 80});
                popup->Button1 = PlacedButton("Button1", window, "", {-100, -150}, {160, 40});
                popup->Button2 = PlacedButton("Button2", window, "", {100, -150}, {160, 40});
                popup->CloseButton = PlacedButton("Close", window, "X", {270, 170}, {40, 40});
                return root->gameObject();
            }};
}

inline engine::Template TestDarkBackground() {
    return {"DarkBG", [](engine::Transform* parent) {
                auto* bg = engine::ui::CreateImage("DarkBG", parent, {}, engine::Color(0, 0, 0, 0.6f));
                bg->rectTransform()->Stretch();
                // Gives the background something to click. No listener is added here; what a click
                // does depends on the Menu that uses the template.
                bg->gameObject()->AddComponent<engine::ui::Button>();
                return bg->gameObject();
            }};
}

class MenuFixture : public ::testing::Test {
protected:
    // ui is built from d, which works because d is declared before it; members are made in the
    // order of their declaration.
    MenuFixture() : ui(d) {
        engine::Screen::Reset();
        engine::Application::Reset();
        d.Build([this] {
            canvas = engine::ui::CreateCanvas("Canvas");
            menus = engine::ui::CreateNode("Menus", canvas);
            menus->Stretch();
            popups = engine::ui::CreateNode("Popups", canvas);
            popups->Stretch();
            manager = canvas->gameObject()->AddComponent<TestMenuManager>();
            // The two plain and two button variants share one layout and differ in name and icon.
            // They are assigned inside Build along with the manager, so its setup finds them in
            // place.
            manager->PopupController.Popup_TextOnly = TestPopupTemplate("Popup_TextOnly", false);
            manager->PopupController.Popup_TextOnly_Button =
                TestPopupTemplate("Popup_TextOnly_Button", false);
            manager->PopupController.Popup_Icon = TestPopupTemplate("Popup_Icon", true);
            manager->PopupController.Popup_Icon_Button = TestPopupTemplate("Popup_Icon_Button", true);
            manager->PopupController.PopupParent = popups->transform();
        });
        // Added after Build, so the counters start at 0 and count what the test itself causes.
        manager->OnMenuShowedCallback.Add([this] { ++shown; });
        manager->OnMenuClosedCallback.Add([this] { ++closed; });
    }
    // The two hooks are static and may hold lambdas that capture objects of the finished test.
    // Setting them to null, and resetting the cursor and platform, keeps one test from affecting
    // the next.
    ~MenuFixture() override {
        Velkor::UI::Menu::PlayAnimationAction = nullptr;
        Velkor::UI::GameNotif::PlaySound = nullptr;
        engine::Cursor::Reset();
        engine::Application::Reset();
    }

    // A listed screen under "Menus": a hidden 400 x 300 root with a Menu and the controller.
    TestScreen* AddScreen(const std::string& name) {
        // The controller sits on the same object as the Menu. Listing it matters: the manager
        // ignores an open screen that is not in Menus.
        auto* screen = MenuRoot(name, menus)->AddComponent<TestScreen>();
        manager->Menus.push_back(screen);
        return screen;
    }
    // A hidden 400 x 300 screen root with a Menu, made without an opening.
    static engine::GameObject* MenuRoot(const std::string& name, engine::Component* parent) {
        // The scope holds the object in its build phase until the return. SetActive(false) must
        // come before the scope ends, or the root would come alive as an open menu.
        engine::World::BuildScope scope(engine::World::Current());
        engine::GameObject* root = engine::ui::CreateImage(name, parent, {400, 300})->gameObject();
        root->AddComponent<Velkor::UI::Menu>()->DarkBG = TestDarkBackground();
        root->SetActive(false);
        return root;
    }
    static Velkor::UI::Menu* MenuOf(TestScreen* screen) {
        // Goes through MenuObject, so it also finds a Menu that is on another object than the
        // controller.
        return screen->MenuObject()->GetComponent<Velkor::UI::Menu>();
    }
    // PointerFree and PointerLocked are not opposites: a visible but locked cursor satisfies
    // neither. Tests that need a definite state therefore name the one they want.
    static bool PointerFree() {
        return engine::Cursor::visible() && engine::Cursor::lockState() == engine::CursorLockMode::None;
    }
    static bool PointerLocked() {
        return !engine::Cursor::visible() && engine::Cursor::lockState() == engine::CursorLockMode::Locked;
    }

    engine::HeadlessDriver d;
    engine::UiDriver ui;
    engine::ui::Canvas* canvas = nullptr;
    engine::ui::RectTransform* menus = nullptr;
    engine::ui::RectTransform* popups = nullptr;
    TestMenuManager* manager = nullptr;
    int shown = 0;
    int closed = 0;
};

} // namespace frameworktest

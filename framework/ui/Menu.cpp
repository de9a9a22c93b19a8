/*
 * Builds and removes the backdrop of a screen as its root object is enabled and disabled. The
 * backdrop's button leads to closeFromBackground, which passes the closing to the owning
 * controller; hiding the root then runs OnDisable, so OnClosed is raised by the same path whoever
 * closes the screen.
 */
#include "framework/ui/Menu.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuController.h"
#include "framework/ui/MenuManager.h"

#include <string>

namespace Velkor::UI {

std::function<void(engine::Transform*)> Menu::PlayAnimationAction;

MenuController* Menu::Controller() const {
    // The list comes first because a listed controller may show this root without sitting on it or
    // above it, where the parent search would miss it.
    if (auto* manager = Instance::Find<MenuManager>())
        for (const auto& screen : manager->Menus)
            if (MenuController* c = screen.Get(); c && c->MenuObject() == gameObject()) return c;
    return GetComponentInParent<MenuController>(true);
}

void Menu::OnEnable() {
    if (engine::GameObject* old = darkBG.Get()) engine::Destroy(old);
    darkBG.Reset();
    if (DarkBackground && DarkBG) {
        engine::Transform* parent = transform()->parent();
        engine::GameObject* bg = engine::Instantiate(DarkBG, parent);
        if (bg) {
            darkBG = bg;
            // Taking the screen's own index pushes the screen one place on: with the screen at 3,
            // the copy gets 3 and the screen 4.
            if (parent) bg->transform()->SetSiblingIndex(transform()->GetSiblingIndex());
            if (ClickBGToClose) {
                if (auto* button = bg->GetComponent<engine::ui::Button>())
                    button->onClick.AddListener(this, [this] { closeFromBackground(); });
                else
                    engine::Log::Error("Menu '" + name() +
                                       "': the dark background has no button to close it");
            }
        }
    }
    if (Animation && PlayAnimationAction) PlayAnimationAction(transform());
}

void Menu::OnDisable() {
    if (engine::GameObject* bg = darkBG.Get()) engine::Destroy(bg);
    darkBG.Reset();
    OnClosed.Invoke();
}

void Menu::closeFromBackground() {
    if (!gameObject()->activeInHierarchy()) return;
    if (MenuController* owner = Controller()) {
        // Close is virtual and may destroy its controller, so the handle, not the raw pointer, is
        // tested afterwards.
        engine::Handle<MenuController> handle(owner);
        owner->Close();
        if (handle && handle->Active() && !gameObject()->activeInHierarchy())
            engine::Log::Error("Menu '" + name() + "': " + handle->TypeName() +
                               ".Close hid the screen but left it active");
        return;
    }
    gameObject()->SetActive(false);
    if (auto* manager = Instance::Find<MenuManager>()) manager->OnMenuClosed(nullptr);
}

} // namespace Velkor::UI

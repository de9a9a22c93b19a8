/*
 * Keeps the pointer and the shown and closed events in line with the open screens, and passes
 * popup requests to the registered manager. Controllers report here after changing their own
 * Active flag, which HasMenuShowed reads afresh at each call. Init has to run before the static
 * Popup calls, because it registers the manager they look up and gives PopupController its
 * factory. The shorter Popup forms fill in defaults and end in the full one.
 */
#include "framework/ui/MenuManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/scene/GameObject.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuController.h"

namespace Velkor::UI {

void MenuManager::Init() {
    PopupController.Instantiate = [](const engine::Template& tmpl, engine::Transform* parent) {
        return engine::Instantiate(tmpl, parent);
    };
    if (engine::Application::platform() == engine::RuntimePlatform::Android) ShowMobileControl = true;
    // Runs on other platforms too: there the controls follow the editor's ShowMobileControl, so
    // they are hidden when it is false.
    if (engine::GameObject* controls = MobileControlMenu.Get()) controls->SetActive(ShowMobileControl);
    Instance::Set<MenuManager>(this);
    // Sets the pointer directly, so neither callback is raised at start-up.
    ToggleCursor(HasMenuShowed());
}

bool MenuManager::HasMenuShowed() const {
    // While this flag is set, OnMenuClosed returns early. Clearing it alone does not lock the
    // pointer again; that waits for the next OnMenuClosed or ToggleCursor call.
    if (ForceDisable) return true;
    for (const auto& screen : Menus)
        if (MenuController* c = screen.Get(); c && c->Active()) return true;
    return false;
}

// Raised for every report, even with another screen already open. Opening two listed screens and
// closing both gives two shown events but one closed event, so listeners should set a state and
// not count.
void MenuManager::OnMenuShowed(MenuController*) {
    ToggleCursor(true);
    OnMenuShowedCallback.Invoke();
}

void MenuManager::OnMenuClosed(MenuController*) {
    if (HasMenuShowed()) return;
    ToggleCursor(false);
    OnMenuClosedCallback.Invoke();
}

void MenuManager::ToggleCursor(bool showed) {
    engine::Cursor::SetLockState(showed ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
    engine::Cursor::SetVisible(showed);
}

// The manager is looked up at each call and not cached, so a popup goes to whichever one is
// registered at that moment.
MenuManager* MenuManager::require(const std::string& title) {
    auto* manager = Instance::Find<MenuManager>();
    if (!manager) engine::Log::Error("Popup: no MenuManager in the scene ('" + title + "' is not shown)");
    return manager;
}

engine::GameObject* MenuManager::Popup(PopupMenuType popupType, const std::string& Title,
                                       const std::string& Text) {
    return Popup(popupType, Title, Text, std::string{});
}

engine::GameObject* MenuManager::Popup(PopupMenuType popupType, const std::string& Title,
                                       const std::string& Text, const std::string& Icon) {
    return Popup(popupType, Title, Text, Icon, "OK", "Cancel", nullptr, nullptr, nullptr, true, true, true);
}

// Passes no onClosed action and true for the three flags; a caller that needs other values uses
// the full form.
engine::GameObject* MenuManager::Popup(PopupMenuType popupType, const std::string& Title,
                                       const std::string& Text, const std::string& Icon,
                                       const std::string& confirm, const std::string& cancel,
                                       std::function<void()> onConfirm, std::function<void()> onCancel) {
    return Popup(popupType, Title, Text, Icon, confirm, cancel, std::move(onConfirm), std::move(onCancel),
                 nullptr, true, true, true);
}

engine::GameObject* MenuManager::Popup(PopupMenuType popupType, const std::string& Title,
                                       const std::string& Text, const std::string& Icon,
                                       const std::string& confirmText, const std::string& cancelText,
                                       std::function<void()> onConfirm, std::function<void()> onCancel,
                                       std::function<void()> onClosed, bool confirmClose, bool cancelClose,
                                       bool showCloseButton) {
    // Without a manager the three actions are dropped and none of them runs, so a caller that
    // waits for onClosed must check for a null result.
    MenuManager* manager = require(Title);
    if (!manager) return nullptr;
    return manager->PopupController.Show(popupType, Title, Text, Icon, confirmText, cancelText,
                                         std::move(onConfirm), std::move(onCancel), std::move(onClosed),
                                         confirmClose, cancelClose, showCloseButton);
}

// Same path as the form above, but the caller's own template takes the place of the popup kind.
engine::GameObject* MenuManager::Popup(const engine::Template& popupMenu, const std::string& Title,
                                       const std::string& Text, const std::string& Icon,
                                       const std::string& confirmText, const std::string& cancelText,
                                       std::function<void()> onConfirm, std::function<void()> onCancel,
                                       std::function<void()> onClosed, bool confirmClose, bool cancelClose,
                                       bool showCloseButton) {
    MenuManager* manager = require(Title);
    if (!manager) return nullptr;
    return manager->PopupController.Show(popupMenu, Title, Text, Icon, confirmText, cancelText,
                                         std::move(onConfirm), std::move(onCancel), std::move(onClosed),
                                         confirmClose, cancelClose, showCloseButton);
}

} // namespace Velkor::UI

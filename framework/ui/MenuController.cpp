/*
 * Keeps a screen's Active flag, the visibility of its root and the manager's view of it in step.
 * Open and Close both change the flag first, then the root, and report to the manager last.
 */
#include "framework/ui/MenuController.h"

#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"
#include "framework/instance/Instance.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuManager.h"

namespace Velkor::UI {

MenuController::~MenuController() = default;

engine::GameObject* MenuController::MenuObject() const {
    if (auto* menu = GetComponentInChildren<Menu>(true)) return menu->gameObject();
    return gameObject();
}

void MenuController::SetActive(bool value) {
    // Setting the same value again writes nothing, so a repeated Close leaves one "closed" entry.
    if (value != active_)
        engine::Transcript::Write("menu " + gameObject()->name() + (value ? " opened" : " closed"));
    active_ = value;
}

void MenuController::Open() {
    SetActive(true);
    if (engine::GameObject* root = MenuObject()) root->SetActive(true);
    if (auto* manager = Instance::Find<MenuManager>()) manager->OnMenuShowed(this);
}

void MenuController::Close() {
    // The flag must be cleared before OnMenuClosed: HasMenuShowed reads it, and a listed screen
    // still marked Active would keep the pointer free.
    SetActive(false);
    if (engine::GameObject* root = MenuObject()) root->SetActive(false);
    if (auto* manager = Instance::Find<MenuManager>()) manager->OnMenuClosed(this);
}

} // namespace Velkor::UI

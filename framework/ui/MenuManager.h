#pragma once
// One per scene: knows the scene's screens, frees or locks the pointer, raises the shown and
// closed events (the player's controls follow them) and makes popups.
//
// HasMenuShowed: some screen of Menus is Active, or ForceDisable is set; popups never count.
// OnMenuShowed frees the pointer and raises OnMenuShowedCallback (screens and popups alike).
// OnMenuClosed does nothing while HasMenuShowed still holds; else it locks the pointer and
// raises OnMenuClosedCallback.
//
// The static Popup calls go to the registered manager's PopupController. A popup shows a
// button only when that button has an action, so the three- and four-argument forms show only
// the close button. They hand back the popup's object, or null when none was made.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/PopupMenuController.h"
#include "framework/ui/PopupMenuType.h"

#include <functional>
#include <string>
#include <vector>

namespace Velkor::UI {

class MenuController;

class MenuManager : public engine::Component {
    ENGINE_TYPE(MenuManager)

public:
    // Editor data.
    engine::Handle<engine::Transform> WarningSignParent; // not read here
    std::vector<engine::Handle<MenuController>> Menus;
    engine::Handle<engine::GameObject> MobileControlMenu;
    bool ShowMobileControl = false;
    bool ForceDisable = false;
    PopupMenuController PopupController;

    engine::Event<> OnMenuShowedCallback;
    engine::Event<> OnMenuClosedCallback;

    bool HasMenuShowed() const;
    // The argument is not read; screens pass themselves.
    void OnMenuShowed(MenuController* menu = nullptr);
    void OnMenuClosed(MenuController* menu = nullptr);
    // Pointer free and visible when showed, locked and hidden when not.
    static void ToggleCursor(bool showed);

    static engine::GameObject* Popup(PopupMenuType popupType, const std::string& Title,
                                     const std::string& Text);
    static engine::GameObject* Popup(PopupMenuType popupType, const std::string& Title,
                                     const std::string& Text, const std::string& Icon);
    static engine::GameObject* Popup(PopupMenuType popupType, const std::string& Title,
                                     const std::string& Text, const std::string& Icon,
                                     const std::string& confirm, const std::string& cancel,
                                     std::function<void()> onConfirm, std::function<void()> onCancel);
    static engine::GameObject* Popup(PopupMenuType popupType, const std::string& Title,
                                     const std::string& Text, const std::string& Icon,
                                     const std::string& confirmText, const std::string& cancelText,
                                     std::function<void()> onConfirm, std::function<void()> onCancel,
                                     std::function<void()> onClosed, bool confirmClose, bool cancelClose,
                                     bool showCloseButton);
    static engine::GameObject* Popup(const engine::Template& popupMenu, const std::string& Title,
                                     const std::string& Text, const std::string& Icon,
                                     const std::string& confirmText, const std::string& cancelText,
                                     std::function<void()> onConfirm, std::function<void()> onCancel,
                                     std::function<void()> onClosed, bool confirmClose, bool cancelClose,
                                     bool showCloseButton);

protected:
    // The game's subclass calls this at creation: wires the popup factory, shows the touch
    // controls on Android, registers as "MenuManager" and sets the pointer by HasMenuShowed.
    void Init();

private:
    static MenuManager* require(const std::string& title);
};

} // namespace Velkor::UI

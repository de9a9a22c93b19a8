/*
 * Turns a request for a popup into a live object in the scene. The overload taking a type only
 * picks a template and passes everything on; the overload taking a template checks it, copies it
 * through Instantiate and hands the texts and actions to the copy's PopupMenu. Each failure
 * returns null before PopupMenu::Show is reached, so the menu manager is not told of a popup that
 * never appeared.
 */
#include "framework/ui/PopupMenuController.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ui/PopupMenu.h"

#include <string>

namespace Velkor::UI {

// The pointer leads into this controller's own fields, so it must not outlive the controller. An
// enum can hold a number outside its named values, such as one cast from an integer; that falls
// past the switch to null.
const engine::Template* PopupMenuController::TemplateFor(PopupMenuType type) const {
    switch (type) {
    case PopupMenuType::Text:
        return &Popup_TextOnly;
    case PopupMenuType::TextButton:
        return &Popup_TextOnly_Button;
    case PopupMenuType::Icon:
        return &Popup_Icon;
    case PopupMenuType::IconButton:
        return &Popup_Icon_Button;
    }
    return nullptr;
}

engine::GameObject* PopupMenuController::Show(PopupMenuType type, const std::string& Title,
                                              const std::string& Text, const std::string& Icon,
                                              const std::string& confirmText, const std::string& cancelText,
                                              std::function<void()> onConfirm, std::function<void()> onCancel,
                                              std::function<void()> onClosed, bool confirmClose,
                                              bool cancelClose, bool showCloseButton) const {
    const engine::Template* tmpl = TemplateFor(type);
    // The number is logged because such a type has no name: a value of 7 reads "no popup template
    // for type 7".
    if (!tmpl) {
        engine::Log::Error("Popup: no popup template for type " + std::to_string(static_cast<int>(type)) +
                           " ('" + Title + "' is not shown)");
        return nullptr;
    }
    // The actions are moved, since this overload has no further use for them; the strings pass by
    // reference.
    return Show(*tmpl, Title, Text, Icon, confirmText, cancelText, std::move(onConfirm), std::move(onCancel),
                std::move(onClosed), confirmClose, cancelClose, showCloseButton);
}

engine::GameObject* PopupMenuController::Show(const engine::Template& popupMenu, const std::string& Title,
                                              const std::string& Text, const std::string& Icon,
                                              const std::string& confirmText, const std::string& cancelText,
                                              std::function<void()> onConfirm, std::function<void()> onCancel,
                                              std::function<void()> onClosed, bool confirmClose,
                                              bool cancelClose, bool showCloseButton) const {
    if (!popupMenu) {
        engine::Log::Error("Popup: the popup template '" + popupMenu.name + "' is empty ('" + Title +
                           "' is not shown)");
        return nullptr;
    }
    // Calling an empty std::function throws std::bad_function_call, so an unset factory is caught
    // here and logged.
    if (!Instantiate) {
        engine::Log::Error("Popup: the popup factory was never set up ('" + Title + "' is not shown)");
        return nullptr;
    }
    // A missing parent is only a warning: the factory is called with null and the popup is still
    // made.
    engine::Transform* parent = PopupParent.Get();
    if (!parent) engine::Log::Warning("Popup: no PopupParent; '" + Title + "' is made at the scene root");
    engine::GameObject* popup = Instantiate(popupMenu, parent);
    // The factory may decline by returning null; this path adds no log entry of its own.
    if (!popup) return nullptr;
    auto* menu = popup->GetComponent<PopupMenu>();
    if (!menu) {
        engine::Log::Error("Popup: template '" + popupMenu.name + "' has no PopupMenu on its root");
        // The copy is already in the scene by now. Without this it would stay there with its texts
        // unfilled and its buttons unwired, and the caller, given null, could not remove it.
        engine::Destroy(popup);
        return nullptr;
    }
    menu->Show(Title, Text, Icon, confirmText, cancelText, std::move(onConfirm), std::move(onCancel),
               std::move(onClosed), confirmClose, cancelClose, showCloseButton);
    return popup;
}

} // namespace Velkor::UI

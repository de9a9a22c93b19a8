#pragma once
// The popup factory of a scene's menu manager: the four popup templates, where popups are
// made, and how a template is copied (set by MenuManager::Init).
//
// Show makes a copy of a template under PopupParent and calls its PopupMenu's Show; it hands
// back the popup's object, or null when no popup could be made (a type outside the four, an
// empty template, no factory, or a template without a PopupMenu on its root). Nothing is shown
// then.
#include "engine/core/Object.h"
#include "engine/scene/Template.h"
#include "framework/ui/PopupMenuType.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Velkor::UI {

struct PopupMenuController {
    engine::Template Popup_TextOnly;
    engine::Template Popup_TextOnly_Button;
    engine::Template Popup_Icon;
    engine::Template Popup_Icon_Button;
    engine::Handle<engine::Transform> PopupParent;
    std::function<engine::GameObject*(const engine::Template&, engine::Transform*)> Instantiate;

    // The template of a type; null for a type outside the four.
    const engine::Template* TemplateFor(PopupMenuType type) const;

    engine::GameObject* Show(PopupMenuType type, const std::string& Title, const std::string& Text,
                             const std::string& Icon, const std::string& confirmText,
                             const std::string& cancelText, std::function<void()> onConfirm,
                             std::function<void()> onCancel, std::function<void()> onClosed,
                             bool confirmClose, bool cancelClose, bool showCloseButton) const;
    engine::GameObject* Show(const engine::Template& popupMenu, const std::string& Title,
                             const std::string& Text, const std::string& Icon, const std::string& confirmText,
                             const std::string& cancelText, std::function<void()> onConfirm,
                             std::function<void()> onCancel, std::function<void()> onClosed,
                             bool confirmClose, bool cancelClose, bool showCloseButton) const;
};

} // namespace Velkor::UI

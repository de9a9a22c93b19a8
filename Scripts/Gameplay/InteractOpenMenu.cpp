#include "Scripts/Gameplay/InteractOpenMenu.h"

#include "framework/ui/MenuManager.h"

void InteractOpenMenu::Interact() {
    using Velkor::UI::PopupMenuType;
    Velkor::UI::MenuManager::Popup(Icon.empty() ? PopupMenuType::Text : PopupMenuType::Icon, Title, Message,
                                   Icon);
}

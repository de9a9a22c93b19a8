/*
 * Takes snapshots of the popups in the current world and turns a label back into a button press.
 * List feeds both Top and Press, which read it from the end so that the last popup wins. A
 * snapshot keeps button roles and labels rather than buttons, so Press maps the role back to the
 * live button before pressing it. PopupMenu::Show uses Describe and Line for its transcript entry.
 */
#include "framework/ui/PopupInspector.h"

#include "engine/core/World.h"
#include "framework/ui/PopupMenu.h"

#include <algorithm>

namespace Velkor::UI {

namespace {

// Gives null for an unset handle and for a hidden button alike, so callers need one test. A button
// under a hidden parent counts as hidden too.
engine::ui::Button* shown(const engine::Handle<engine::ui::Button>& handle) {
    engine::ui::Button* b = handle.Get();
    return b && b->gameObject()->activeInHierarchy() ? b : nullptr;
}

engine::ui::Button* buttonFor(const PopupMenu& popup, const std::string& role) {
    if (role == "Button1") return shown(popup.Button1);
    if (role == "Button2") return shown(popup.Button2);
    if (role == "Close") return shown(popup.CloseButton);
    return nullptr;
}

} // namespace

bool PopupInfo::HasButton(std::string_view label) const {
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const PopupButtonInfo& b) { return b.label == label; });
}

PopupInfo PopupInspector::Describe(const PopupMenu& popup) {
    PopupInfo info;
    info.popup = &popup;
    info.name = popup.gameObject()->name();
    if (auto* t = popup.TitleText.Get()) info.title = t->text;
    if (auto* t = popup.InfoText.Get()) info.text = t->text;
    // A hidden icon reads as no icon, even when it still holds a sprite name.
    if (auto* i = popup.Icon.Get(); i && i->gameObject()->activeInHierarchy()) info.icon = i->sprite;
    if (auto* b = shown(popup.Button1)) info.buttons.push_back({"Button1", PopupMenu::LabelOf(b)});
    if (auto* b = shown(popup.Button2)) info.buttons.push_back({"Button2", PopupMenu::LabelOf(b)});
    if (auto* b = shown(popup.CloseButton)) {
        std::string label = PopupMenu::LabelOf(b);
        info.buttons.push_back({"Close", label.empty() ? "Close" : label});
    }
    return info;
}

std::vector<PopupInfo> PopupInspector::List() {
    std::vector<PopupInfo> out;
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return out;
    // The Closing test matters while a closing click runs its action: the popup object still
    // exists then, but must not be listed or pressed.
    for (PopupMenu* popup : world->FindObjectsOfType<PopupMenu>())
        if (popup->isActiveAndEnabled() && !popup->Closing()) out.push_back(Describe(*popup));
    return out;
}

PopupInfo PopupInspector::Top() {
    auto all = List();
    return all.empty() ? PopupInfo{} : all.back();
}

bool PopupInspector::Press(std::string_view label) {
    auto all = List();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        PopupMenu* popup = it->popup.Get();
        if (!popup) continue;
        // Within one popup a label beats a role: with Button1 labelled "Close", Press("Close")
        // presses Button1, not the close button. Both are tried before moving to the popup below.
        auto match = std::find_if(it->buttons.begin(), it->buttons.end(),
                                  [&](const PopupButtonInfo& b) { return b.label == label; });
        if (match == it->buttons.end())
            match = std::find_if(it->buttons.begin(), it->buttons.end(),
                                 [&](const PopupButtonInfo& b) { return b.role == label; });
        if (match == it->buttons.end()) continue;
        // The search ends at the first popup with a match; if its button is no longer shown, the
        // result is false and lower popups are not tried.
        engine::ui::Button* button = buttonFor(*popup, match->role);
        return button && button->Press();
    }
    return false;
}

std::string PopupInspector::Line(const PopupInfo& info) {
    // The empty record that Top returns without popups gives an empty line.
    if (!info.popup.Id()) return {};
    std::string line = info.name + " \"" + info.title + "\" \"" + info.text + "\"";
    if (!info.icon.empty()) line += " icon=" + info.icon;
    for (const auto& b : info.buttons)
        line += " [" + b.label + "]";
    return line;
}

} // namespace Velkor::UI

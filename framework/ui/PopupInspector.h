#pragma once
// Reads the live popups of the current world and presses their buttons by label, for tests,
// the headless simulator and its scripts.
//
// A live popup is a PopupMenu whose object is active in the hierarchy and that is not closing.
// Popups are listed in scene order (roots, then depth first), which under one parent is also
// drawing order, so the last one listed is the one on top. A popup's name is its root object's
// name: the name of the template it was made from.
//
// Buttons are listed only while shown (active in the hierarchy), in the order Button1, Button2,
// close button. The label of Button1 and Button2 is the text of their first child; the close
// button's is its first child's text when it has one, else "Close".
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

class PopupMenu;

namespace Velkor::UI {

struct PopupButtonInfo {
    std::string role; // "Button1", "Button2" or "Close"
    std::string label;
};

struct PopupInfo {
    engine::Handle<PopupMenu> popup;
    std::string name;
    std::string title;
    std::string text;
    std::string icon; // the icon's sprite; empty without an icon
    std::vector<PopupButtonInfo> buttons;

    bool HasButton(std::string_view label) const;
};

class PopupInspector {
public:
    static std::vector<PopupInfo> List();
    static PopupInfo Describe(const PopupMenu& popup);
    // The topmost live popup, or an empty record (no popup) when none is shown.
    static PopupInfo Top();
    // Presses the button with that label (else that role) on the topmost popup that has one,
    // directly, without the pointer. True when a button acted.
    static bool Press(std::string_view label);
    // One line for transcripts: name "title" "text" [label] [label].
    static std::string Line(const PopupInfo& info);
};

} // namespace Velkor::UI

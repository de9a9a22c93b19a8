#pragma once
// A modal popup, the component on the root of a popup template: title, info text, an optional
// icon, up to two buttons (each labelled by the text of its first child) and a close button.
// Any part may be missing from a template; missing parts are skipped.
//
// Show tells the menu manager (OnMenuShowed), fills the texts and the icon, shows Button1 only
// with onConfirm, Button2 only with onCancel and the close button only with showCloseButton.
// A closing click runs the manager's OnMenuClosed, then the action, then destroys the popup. A
// button whose close flag is false runs its action and leaves the popup open; the caller
// closes it through the object Popup handed back.
//
// Once a closing click has begun (or the popup is marked for destruction), no button of the
// popup acts any more, so a second press in the same frame cannot run an action twice.
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

class PopupMenu : public engine::Component {
    ENGINE_TYPE(PopupMenu)

public:
    // Editor data.
    engine::Handle<engine::ui::Image> Icon;
    engine::Handle<engine::ui::Text> TitleText;
    engine::Handle<engine::ui::Text> InfoText;
    engine::Handle<engine::ui::Button> CloseButton;
    engine::Handle<engine::ui::Button> Button1;
    engine::Handle<engine::ui::Button> Button2;
    // For buttons bound in the content; no code sets them.
    std::function<void()> OnOption1;
    std::function<void()> OnOption2;

    void Show(const std::string& Title, const std::string& Text, const std::string& icon,
              const std::string& confirmText, const std::string& cancelText, std::function<void()> onConfirm,
              std::function<void()> onCancel, std::function<void()> onClosed, bool confirmClose,
              bool cancelClose, bool showCloseButton);
    void Option1();
    void Option2();

    // A closing click has begun, or the popup is on its way out: its buttons no longer act.
    bool Closing() const;
    // The text of a button's first child (empty without one).
    static std::string LabelOf(const engine::ui::Button* button);

private:
    void click(const std::function<void()>& action, bool close);
    static void setLabel(engine::ui::Button* button, const std::string& label);

    bool closing_ = false;
};

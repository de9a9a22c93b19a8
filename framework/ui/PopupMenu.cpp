/*
 * Fills a popup, wires its buttons and carries out their clicks. Show gives each button it shows a
 * listener that leads to click, which either runs the action and leaves the popup open or closes
 * it for good. Closing is the shared gate: click, Option1 and Option2 test it before acting, and
 * PopupInspector::List uses it to skip popups on their way out.
 */
#include "framework/ui/PopupMenu.h"

#include "engine/core/Transcript.h"
#include "framework/ui/PopupInspector.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <exception>

using Velkor::UI::MenuManager;

// The flag covers the time from a closing click until the object is destroyed; the mark covers a
// popup destroyed from elsewhere, without a click.
bool PopupMenu::Closing() const {
    return closing_ || gameObject()->markedForDestroy();
}

std::string PopupMenu::LabelOf(const engine::ui::Button* button) {
    if (!button || button->transform()->childCount() == 0) return {};
    auto* label = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>();
    return label ? label->text : std::string{};
}

// Unlike LabelOf, this needs a non-null button. A button without a child, or whose first child has
// no Text, is left as it is.
void PopupMenu::setLabel(engine::ui::Button* button, const std::string& label) {
    if (button->transform()->childCount() == 0) return;
    if (auto* text = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>())
        text->text = label;
}

void PopupMenu::Show(const std::string& Title, const std::string& Text, const std::string& icon,
                     const std::string& confirmText, const std::string& cancelText,
                     std::function<void()> onConfirm, std::function<void()> onCancel,
                     std::function<void()> onClosed, bool confirmClose, bool cancelClose,
                     bool showCloseButton) {
    if (auto* manager = Instance::Find<MenuManager>()) manager->OnMenuShowed();
    if (auto* t = TitleText.Get()) t->text = Title;
    if (auto* t = InfoText.Get()) t->text = Text;
    if (auto* i = Icon.Get()) i->sprite = icon;

    if (auto* b = Button1.Get()) {
        // Clearing first lets Show run again on the same popup: the new action replaces the old
        // one instead of running beside it.
        b->onClick.RemoveAllListeners();
        b->gameObject()->SetActive(static_cast<bool>(onConfirm));
        setLabel(b, confirmText);
        if (onConfirm)
            b->onClick.AddListener(this, [this, onConfirm, confirmClose] { click(onConfirm, confirmClose); });
    }
    if (auto* b = Button2.Get()) {
        b->onClick.RemoveAllListeners();
        b->gameObject()->SetActive(static_cast<bool>(onCancel));
        setLabel(b, cancelText);
        if (onCancel)
            b->onClick.AddListener(this, [this, onCancel, cancelClose] { click(onCancel, cancelClose); });
    }
    if (auto* b = CloseButton.Get()) {
        b->onClick.RemoveAllListeners();
        b->gameObject()->SetActive(showCloseButton);
        // The close button closes the popup even with an empty onClosed, since click accepts an
        // empty action.
        if (showCloseButton) b->onClick.AddListener(this, [this, onClosed] { click(onClosed, true); });
    }
    // Written last, because Describe reads the texts, labels and visible buttons set above.
    engine::Transcript::Write("popup " +
                              Velkor::UI::PopupInspector::Line(Velkor::UI::PopupInspector::Describe(*this)));
}

void PopupMenu::click(const std::function<void()>& action, bool close) {
    if (Closing()) return;
    if (!close) {
        if (action) action();
        return;
    }
    // Set before the manager or the action runs, so a press made from inside either one stops at
    // the Closing test.
    closing_ = true;
    engine::Transcript::Write("popup-closed " + gameObject()->name());
    // Copied: the action may destroy what holds it.
    std::function<void()> run = action;
    // The action may destroy this popup, so after it runs only this handle is consulted, not a
    // member.
    engine::Handle<PopupMenu> self(this);
    // Told before the action: if the action opens another popup, its OnMenuShowed follows this
    // OnMenuClosed.
    if (auto* manager = Instance::Find<MenuManager>()) manager->OnMenuClosed();
    if (run) engine::GuardedCall(run, "Popup action");
    // The popup goes even when its action failed: a dead popup would hold the screen.
    if (self) engine::Destroy(self->gameObject());
}

void PopupMenu::Option1() {
    if (!Closing() && OnOption1) OnOption1();
}

void PopupMenu::Option2() {
    if (!Closing() && OnOption2) OnOption2();
}

/*
 * Edits a text one code point at a time and mirrors it into the label and placeholder. Setting by
 * code rebuilds the whole text through the filter, while typing appends to it; both end in the
 * same change step, which updates the label before listeners run. Focus follows selection: select
 * and deselect callbacks set and clear it, and the edit ends where it is cleared.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

#include <cctype>

namespace engine::ui {

namespace {

// The lead byte gives the length: 0xC3 starts a two-byte character. Any other byte stands alone,
// and a sequence cut off at the end keeps the bytes it has.
std::vector<std::string> splitCodePoints(std::string_view s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        n = std::min(n, s.size() - i);
        out.emplace_back(s.substr(i, n));
        i += n;
    }
    return out;
}

bool isDigit(std::string_view ch) {
    return ch.size() == 1 && std::isdigit(static_cast<unsigned char>(ch[0]));
}

} // namespace

bool InputField::accepts(const std::string& current, std::string_view ch) const {
    if (ch.empty() || ch == "\0") return false;
    if (ch.size() == 1 && std::iscntrl(static_cast<unsigned char>(ch[0])) && !(multiLine && ch == "\n"))
        return false;
    switch (contentType_) {
    case InputContentType::Standard:
    case InputContentType::Password:
        return true;
    case InputContentType::IntegerNumber:
        return isDigit(ch) || (ch == "-" && current.empty());
    case InputContentType::DecimalNumber:
        return isDigit(ch) || (ch == "-" && current.empty()) ||
               (ch == "." && current.find('.') == std::string::npos);
    case InputContentType::Alphanumeric:
        return ch.size() == 1 && std::isalnum(static_cast<unsigned char>(ch[0]));
    case InputContentType::Pin:
        return isDigit(ch);
    }
    return false;
}

// Filters against the result so far and counts only accepted characters: for an integer field with
// limit 2, "a1b2" becomes "12", and "x-5" becomes "-5" because the minus still comes first. Equal
// text returns early, without an event.
void InputField::set(std::string_view value, bool notify) {
    std::string next;
    std::size_t count = 0;
    for (auto& ch : splitCodePoints(value)) {
        if (limit_ > 0 && count >= static_cast<std::size_t>(limit_)) break;
        if (!accepts(next, ch)) continue;
        next += ch;
        ++count;
    }
    if (next == text_) return;
    text_ = std::move(next);
    changed(notify);
}

void InputField::changed(bool notify) {
    updateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
    limit_ = limit < 0 ? 0 : limit;
    set(text_, true);
}

void InputField::SetContentType(InputContentType type) {
    contentType_ = type;
    set(text_, true);
    // Masking may change while the text does not, and then set returns before it reaches the
    // label.
    updateLabel();
}

void InputField::Type(std::string_view typed) {
    if (!focused_ || !IsInteractable()) return;
    for (auto& ch : splitCodePoints(typed)) {
        if (!focused_) return; // a listener may end the edit
        if (ch == "\r" || ch == "\n") {
            if (!multiLine) {
                DeactivateInputField();
                return;
            }
            // accepts lets through only this control character, so a carriage return is turned
            // into it first.
            ch = "\n";
        }
        if (limit_ > 0 && TextMetrics::CodePoints(text_) >= static_cast<std::size_t>(limit_)) continue;
        if (!accepts(text_, ch)) continue;
        text_ += ch;
        changed(true);
    }
}

void InputField::Backspace() {
    if (!focused_ || !IsInteractable() || text_.empty()) return;
    auto cps = splitCodePoints(text_);
    // Drops the whole last character, which may be several bytes.
    text_.resize(text_.size() - cps.back().size());
    changed(true);
}

void InputField::OnKeyDown(std::string_view key) {
    if (key == "backspace") {
        Backspace();
    } else if (key == "return" || key == "enter" || key == "keypad enter") {
        if (multiLine)
            Type("\n");
        else
            DeactivateInputField();
    } else if (key == "escape") {
        DeactivateInputField();
    }
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) ActivateInputField();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (auto* ui = world().FindSystem<UiSystem>())
        ui->Select(this); // calls OnSelect
    else
        OnSelect();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    auto* ui = world().FindSystem<UiSystem>();
    // Clears the selection only if it is this object's, so that ending an edit does not deselect
    // something else.
    if (ui && ui->currentSelectedGameObject() == gameObject())
        ui->Select(nullptr); // calls OnDeselect
    else
        OnDeselect();
}

void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not end the
    // edit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::updateLabel() const {
    if (Text* label = textComponent.Get()) {
        // One star for each code point, not each byte.
        bool masked = contentType_ == InputContentType::Password || contentType_ == InputContentType::Pin;
        label->text = masked ? std::string(TextMetrics::CodePoints(text_), '*') : text_;
    }
    if (Graphic* ph = placeholder.Get()) ph->SetEnabled(text_.empty());
}

} // namespace engine::ui

#pragma once
// A one-line (or multi-line) text entry.
//
// A click selects the field and gives it the keyboard; typed text is appended at the end
// (there is no caret to move), "backspace" deletes the last character. "return" ends the
// edit of a one-line field (a multi-line field takes it as a line break); so does selecting
// anything else. onValueChanged runs for each change, onEndEdit once per edit, with the text.
//
// characterLimit (0: none) counts characters (code points). Setting the text by code applies
// the limit and the content type too, and drops line breaks from a one-line field.
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace engine::ui {

enum class InputContentType {
    Standard,
    IntegerNumber, // digits, a leading '-'
    DecimalNumber, // digits, one '.', a leading '-'
    Alphanumeric,  // ASCII letters and digits
    Password,      // anything, shown as '*'
    Pin,           // digits, shown as '*'
};

class InputField : public Selectable {
    ENGINE_TYPE(InputField)

public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    // The label that shows the text, and the graphic shown while the text is empty.
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    bool multiLine = false;

    const std::string& text() const { return text_; }
    void SetText(std::string_view value) { set(value, true); }
    void SetTextWithoutNotify(std::string_view value) { set(value, false); }
    int characterLimit() const { return limit_; }
    // A lower limit cuts the current text (reported as a change).
    void SetCharacterLimit(int limit);
    InputContentType contentType() const { return contentType_; }
    void SetContentType(InputContentType type);

    bool isFocused() const { return focused_; }
    // Gives the field the keyboard (selects it in the UI system).
    void ActivateInputField();
    // Ends the edit: onEndEdit runs when the field had the keyboard.
    void DeactivateInputField();
    // What typing does, for callers without a keyboard; ignored unless focused and interactable.
    void Type(std::string_view typed);
    void Backspace();

    bool HandlesClick() const override { return true; }
    void OnPointerClick(const PointerEventData&) override;
    bool AcceptsSelection() const override { return true; }
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view text) override { Type(text); }
    void OnKeyDown(std::string_view key) override;
    void OnEnable() override { updateLabel(); }
    void OnDisable() override;

private:
    void set(std::string_view value, bool notify);
    bool accepts(const std::string& current, std::string_view ch) const;
    void changed(bool notify);
    void updateLabel() const;

    std::string text_;
    int limit_ = 0;
    InputContentType contentType_ = InputContentType::Standard;
    bool focused_ = false;
};

} // namespace engine::ui

#pragma once
// Text labels, rich-text colour tags and the deterministic text metrics of the toolkit.
//
// Metrics (deterministic headless, so layout is testable):
// - every character (UTF-8 code point) is 0.5 × fontSize wide, unless a drawer with a real
//   font has set TextMetrics::SetMeasure: then a run of text is as wide as that font draws it,
//   so wrapped lines fit their rect on screen;
// - a line is 1.2 × fontSize × lineSpacing high;
// - with horizontalOverflow Wrap, lines break at spaces to fit the rect's width, and a word
//   longer than a line breaks between characters; '\n' always breaks;
// - preferred width: the widest line without wrapping; preferred height: the number of lines
//   (wrapped at the current width) times the line height; an empty text is 0 × 0.
// Rich-text tags (<color=#RRGGBB>, <color=#RRGGBBAA>, <color=red>, <b>, <i>, <size=N> and
// their closing tags) stay in the string, are stripped for measuring and drawing, and take no
// width; <size> does not change the measure. Anything else in angle brackets is plain text.
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiBehaviour.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;
    bool operator==(const TextRun&) const = default;
};

struct RichText {
    // Splits marked-up text into runs of one style; empty runs are left out.
    static std::vector<TextRun> Parse(std::string_view text, Color baseColor, int baseSize);
    static std::string Strip(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", "orange", ...).
    static bool ParseColor(std::string_view value, Color& out);
};

struct TextMetrics {
    static constexpr float kCharWidth = 0.5f;
    static constexpr float kLineHeight = 1.2f;

    static float CharWidth(float fontSize) { return kCharWidth * fontSize; }
    static float LineHeight(float fontSize, float lineSpacing = 1.f) {
        return kLineHeight * fontSize * lineSpacing;
    }
    static std::size_t CodePoints(std::string_view s);

    // The width of one line of plain text in the font that draws it; empty for the fixed
    // character cell. Setting it (or clearing it) changes MeasureRevision.
    using Measure = std::function<float(std::string_view line, float fontSize, bool bold, bool italic)>;
    static void SetMeasure(Measure measure);
    static bool HasMeasure();
    static uint32_t MeasureRevision();
    static float Width(std::string_view line, float fontSize, bool bold = false, bool italic = false);

    // The lines of plain text; wrapped at wrapWidth when wrap is set.
    static std::vector<std::string> Lines(std::string_view plain, float fontSize, bool wrap, float wrapWidth,
                                          bool bold = false, bool italic = false);
    static float WidestLine(std::string_view plain, float fontSize, bool bold = false, bool italic = false);
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
    ENGINE_TYPE(Text)

public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.f;

    bool bold() const { return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic; }
    bool italic() const { return fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic; }
    // The string without its rich-text tags (the string itself when richText is off).
    std::string PlainText() const;
    std::vector<TextRun> Runs() const;
    // Lines as drawn in the current rect.
    std::vector<std::string> Lines() const;
    // The same without a copy; valid until the text or its rect changes.
    const std::vector<std::string>& DrawnLines() const { return lines(); }
    float preferredWidth() const;
    float preferredHeight() const;

    bool IsLayoutElement() const override { return true; }
    float minSize(int) const override { return 0.f; }
    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }
    bool AddLayoutInputs(LayoutInputs& out) const override;

private:
    // Layout asks for the same measures many times a frame; they are kept until the inputs change.
    const std::string& plain() const;
    const std::vector<std::string>& lines() const;
    struct Cache {
        std::string source;
        bool rich = false;
        bool valid = false;
        std::string plain;
        int widthFontSize = -1;
        float width = 0.f;
        uint32_t widthMeasure = 0, linesMeasure = 0; // MeasureRevision they were made under
        int widthStyle = -1, linesStyle = -1;
        bool linesValid = false;
        int linesFontSize = 0;
        bool linesWrap = false;
        float linesWidth = 0.f;
        std::vector<std::string> lines;
    };
    mutable Cache cache_;
    // The string as the last layout check saw it, and a count of its changes.
    mutable std::string seenText_;
    mutable uint32_t textVersion_ = 0;
};

} // namespace engine::ui

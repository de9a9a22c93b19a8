/*
 * Parses markup into styled runs, breaks plain text into lines and derives a text's preferred size
 * from them. Parse walks the string once and tracks the open tags; Strip reuses it, so what is
 * measured matches what the runs show. Widths come from one shared measure function when it is
 * set, else from a fixed width per code point. Text caches its plain text, lines and width and
 * checks each against its inputs when read, so callers need not announce a change.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace engine::ui {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative values, which bytes of 0x80 and up
    // become where char is signed.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Byte length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t seqLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // The high bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes.
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// The views point into `s`, so its storage must outlive the result.
std::vector<std::string_view> codePoints(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < s.size();) {
        // A sequence cut off by the end of the string is shortened to the bytes that are left.
        std::size_t n = std::min(seqLength(static_cast<unsigned char>(s[i])), s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

enum class TagKind { Color, Bold, Italic, Size, Material };

struct Tag {
    TagKind kind;
    bool closing = false;
    std::string value;
    // Bytes from '<' to '>' inclusive, which is how far Parse skips: 3 for <b>.
    std::size_t length = 0;
};

// Reads a tag the toolkit knows at text[pos] == '<'.
bool readTag(std::string_view text, std::size_t pos, Tag& tag) {
    std::size_t end = text.find('>', pos);
    if (end == std::string_view::npos) return false;
    std::string_view body = text.substr(pos + 1, end - pos - 1);
    tag = {};
    tag.length = end - pos + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    std::string_view name = body, value;
    if (auto eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        // At least two characters are required, so that a single quote mark is not taken as both
        // the opening and the closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
    }
    std::string n = lower(name);
    if (n == "color")
        tag.kind = TagKind::Color;
    else if (n == "b")
        tag.kind = TagKind::Bold;
    else if (n == "i")
        tag.kind = TagKind::Italic;
    else if (n == "size")
        tag.kind = TagKind::Size;
    else if (n == "material")
        tag.kind = TagKind::Material;
    else
        return false;
    bool takesValue =
        tag.kind == TagKind::Color || tag.kind == TagKind::Size || tag.kind == TagKind::Material;
    // A closing tag may not contain '='. The size comparison also rejects </color=>, whose value
    // is empty.
    if (tag.closing) return value.empty() && name.size() == body.size();
    // Rejects both mismatches: <color> needs a value and has none, <b=1> has one and takes none.
    if (takesValue == value.empty()) return false;
    tag.value = std::string(value);
    return true;
}

// An open tag that carries a value. `color` and `size` count only for their own kind; a material
// entry changes no style and is kept so that its closing tag finds a match.
struct Style {
    TagKind kind;
    Color color;
    int size;
};

} // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') return Color::TryParseHtml(std::string(value).c_str(), out);
    static const std::pair<const char*, Color> names[] = {
        {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"orange", {1, 0.647f, 0, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}},
        {"brown", {0.647f, 0.165f, 0.165f, 1}},
        {"lime", {0, 1, 0, 1}},
        {"maroon", {0.5f, 0, 0, 1}},
        {"navy", {0, 0, 0.5f, 1}},
        {"olive", {0.5f, 0.5f, 0, 1}},
        {"silver", {0.75f, 0.75f, 0.75f, 1}},
        {"teal", {0, 0.5f, 0.5f, 1}},
    };
    std::string n = lower(value);
    for (auto& [name, color] : names)
        if (n == name) {
            out = color;
            return true;
        }
    return false;
}

// Splits the text into runs of one style each. Tags that are unknown, malformed or closed without
// being open stay in the output as ordinary text.
std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor, int baseSize) {
    std::vector<TextRun> runs;
    std::vector<Style> stack;
    // Bold and italic need only a nesting depth, while color and size need the stack so that
    // closing a tag brings back the enclosing value.
    int bold = 0, italic = 0;
    TextRun current{"", baseColor, false, false, baseSize};
    // Must run before any style change, because `current` still holds the style of the text
    // gathered so far. Adjacent tags produce no empty run.
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
    };
    auto restyle = [&] {
        current.color = baseColor;
        current.size = baseSize;
        // Goes from outermost to innermost, so the innermost color and size win.
        for (auto& s : stack) {
            if (s.kind == TagKind::Color) current.color = s.color;
            if (s.kind == TagKind::Size) current.size = s.size;
        }
        current.bold = bold > 0;
        current.italic = italic > 0;
    };
    for (std::size_t i = 0; i < text.size();) {
        Tag tag;
        if (text[i] != '<' || !readTag(text, i, tag)) {
            current.text += text[i++];
            continue;
        }
        bool applied = true;
        if (tag.closing) {
            if (tag.kind == TagKind::Bold || tag.kind == TagKind::Italic) {
                int& depth = tag.kind == TagKind::Bold ? bold : italic;
                applied = depth > 0;
                if (applied) {
                    flush();
                    --depth;
                }
            } else {
                // Searches from the top for the innermost tag of this kind, even below others: in
                // <color=red><size=20>x</color>y the size still applies to y.
                auto it = std::find_if(stack.rbegin(), stack.rend(),
                                       [&](const Style& s) { return s.kind == tag.kind; });
                applied = it != stack.rend();
                if (applied) {
                    flush();
                    // base() of a reverse iterator points one element past it, so it is advanced
                    // first to erase the element that was found.
                    stack.erase(std::next(it).base());
                }
            }
        } else {
            Style s{tag.kind, baseColor, baseSize};
            if (tag.kind == TagKind::Color) applied = ParseColor(tag.value, s.color);
            if (tag.kind == TagKind::Size) {
                char* end = nullptr;
                long v = std::strtol(tag.value.c_str(), &end, 10);
                // The whole value must be a positive number: for "20px" parsing stops at 'p' and
                // the tag is refused.
                applied = end && *end == '\0' && v > 0;
                s.size = static_cast<int>(v);
            }
            if (applied) {
                flush();
                if (tag.kind == TagKind::Bold)
                    ++bold;
                else if (tag.kind == TagKind::Italic)
                    ++italic;
                else
                    stack.push_back(s);
            }
        }
        if (!applied) {
            // Only the '<' is emitted as text; scanning goes on at the next byte, so a valid tag
            // further along is still found.
            current.text += text[i++];
            continue;
        }
        restyle();
        i += tag.length;
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    // Only the text of the runs is used, so the base color and size passed here have no effect.
    for (auto& r : Parse(text, Color::white(), 0))
        out += r.text;
    return out;
}

std::size_t TextMetrics::CodePoints(std::string_view s) {
    return codePoints(s).size();
}

namespace {

struct MeasureSlot {
    TextMetrics::Measure measure;
    // Lets cached line breaks and widths notice that the measure was replaced.
    uint32_t revision = 0;
};

MeasureSlot& measureSlot() {
    // Created on first use, so it is ready even when called while other globals are being
    // initialized.
    static MeasureSlot slot;
    return slot;
}

// The next word from `i`: the count of spaces before it, and where it ends.
std::pair<std::size_t, std::size_t> nextWord(const std::vector<std::string_view>& cps, std::size_t i) {
    // For "  ab c" from 0 this gives two spaces and an end of 4. Trailing spaces give a word of no
    // length, with the end at the end of the text.
    std::size_t spaces = 0;
    while (i + spaces < cps.size() && cps[i + spaces] == " ")
        ++spaces;
    std::size_t end = i + spaces;
    while (end < cps.size() && cps[end] != " ")
        ++end;
    return {spaces, end};
}

// Greedy wrapping by measured width: as many words as fit, a word longer than a line split
// between characters (one at least per line), spaces at a break dropped.
void wrapMeasured(const std::vector<std::string_view>& cps, float wrapWidth,
                  const std::function<float(std::string_view)>& width, std::vector<std::string>& lines) {
    // The small tolerance keeps rounding from breaking a line that is exactly as wide as the
    // limit.
    auto fits = [&](std::string_view s) { return width(s) <= wrapWidth + 1e-3f; };
    auto join = [&](std::size_t from, std::size_t to) {
        std::string out;
        for (std::size_t k = from; k < to; ++k)
            out += cps[k];
        return out;
    };
    std::string line;
    std::size_t i = 0;
    while (i < cps.size()) {
        const auto [spaces, wordEnd] = nextWord(cps, i);
        // The whole line is measured anew rather than adding up word widths, since a measure need
        // not give sums that agree.
        std::string candidate = line + join(i, wordEnd);
        if (fits(candidate)) {
            line = std::move(candidate);
            i = wordEnd;
            continue;
        }
        if (!line.empty()) {
            lines.push_back(std::move(line));
            line.clear();
        }
        i += spaces;
        // Stops at one remaining character, which is placed even if it is too wide. Each piece
        // takes at least one as well, so the loop always advances.
        while (wordEnd - i > 1 && !fits(join(i, wordEnd))) {
            std::string piece(cps[i]);
            std::size_t k = i + 1;
            for (; k < wordEnd; ++k) {
                std::string longer = piece + std::string(cps[k]);
                if (!fits(longer)) break;
                piece = std::move(longer);
            }
            lines.push_back(std::move(piece));
            i = k;
        }
        // The rest of a split word stays open as the current line, so following words can still
        // join it.
        line = join(i, wordEnd);
        i = wordEnd;
    }
    // An empty paragraph skips the loop and adds one empty line here, which preserves blank lines.
    lines.push_back(std::move(line));
}

} // namespace

void TextMetrics::SetMeasure(Measure measure) {
    MeasureSlot& slot = measureSlot();
    // An empty function is accepted and brings back the fixed character width; the revision rises
    // in that case too.
    slot.measure = std::move(measure);
    ++slot.revision;
}

bool TextMetrics::HasMeasure() {
    return static_cast<bool>(measureSlot().measure);
}

uint32_t TextMetrics::MeasureRevision() {
    return measureSlot().revision;
}

float TextMetrics::Width(std::string_view line, float fontSize, bool bold, bool italic) {
    const MeasureSlot& slot = measureSlot();
    if (slot.measure) {
        const float w = slot.measure(line, fontSize, bold, italic);
        // A negative, infinite or NaN result is ignored in favor of the estimate below.
        if (std::isfinite(w) && w >= 0.f) return w;
    }
    return static_cast<float>(CodePoints(line)) * CharWidth(fontSize);
}

std::vector<std::string> TextMetrics::Lines(std::string_view plain, float fontSize, bool wrap,
                                            float wrapWidth, bool bold, bool italic) {
    std::vector<std::string> lines;
    // Empty text has no lines at all, whereas a lone newline has two empty ones.
    if (plain.empty()) return lines;
    const float cw = CharWidth(fontSize);
    // A limit in code points: width 100 at 8 per character gives 12. The minimum of 1 keeps the
    // splitting loop moving, and a character width of zero means no limit.
    const std::size_t perLine =
        cw > 0 ? std::max<std::size_t>(1, static_cast<std::size_t>(std::floor((wrapWidth + 1e-3f) / cw)))
               : SIZE_MAX;
    const bool measured = HasMeasure();
    std::size_t start = 0;
    for (;;) {
        std::size_t nl = plain.find('\n', start);
        std::string_view para = plain.substr(start, nl == std::string_view::npos ? nl : nl - start);
        if (!wrap || wrapWidth <= 0) {
            lines.emplace_back(para);
        } else if (measured) {
            wrapMeasured(
                codePoints(para), wrapWidth,
                [&](std::string_view s) { return Width(s, fontSize, bold, italic); }, lines);
        } else {
            // The same wrapping by count. With 5 per line, "ab cdefghi" gives "ab", then "cdefg",
            // then "hi": the word does not fit after "ab", the space is dropped and the word is
            // split.
            std::vector<std::string_view> cps = codePoints(para);
            std::string line;
            std::size_t lineLen = 0;
            std::size_t i = 0;
            while (i < cps.size()) {
                const auto [spaces, wordEnd] = nextWord(cps, i);
                std::size_t wordLen = wordEnd - i - spaces;
                if (lineLen + spaces + wordLen <= perLine) {
                    for (std::size_t k = i; k < wordEnd; ++k)
                        line += cps[k];
                    lineLen += spaces + wordLen;
                    i = wordEnd;
                    continue;
                }
                // Break before the word; the spaces at the break are dropped.
                if (lineLen > 0) {
                    lines.push_back(std::move(line));
                    // A moved-from string has an unspecified value, so it is cleared before reuse.
                    line.clear();
                    lineLen = 0;
                }
                i += spaces;
                while (wordEnd - i > perLine) {
                    std::string piece;
                    for (std::size_t k = i; k < i + perLine; ++k)
                        piece += cps[k];
                    lines.push_back(std::move(piece));
                    i += perLine;
                }
                for (std::size_t k = i; k < wordEnd; ++k)
                    line += cps[k];
                lineLen = wordEnd - i;
                i = wordEnd;
            }
            lines.push_back(std::move(line));
        }
        if (nl == std::string_view::npos) break;
        // After a final newline this equals the text's size, which substr accepts, and the next
        // pass adds an empty last line.
        start = nl + 1;
    }
    return lines;
}

float TextMetrics::WidestLine(std::string_view plain, float fontSize, bool bold, bool italic) {
    if (HasMeasure()) {
        // Each line is measured, because with a real measure the line with the most characters
        // need not be the widest.
        float widest = 0.f;
        for (auto& line : Lines(plain, fontSize, false, 0))
            widest = std::max(widest, Width(line, fontSize, bold, italic));
        return widest;
    }
    std::size_t widest = 0;
    for (auto& line : Lines(plain, fontSize, false, 0))
        widest = std::max(widest, CodePoints(line));
    return static_cast<float>(widest) * CharWidth(fontSize);
}

const std::string& Text::plain() const {
    // Compared by content, so a change to the text is caught however it was made.
    if (!cache_.valid || cache_.rich != richText || cache_.source != text) {
        cache_.source = text;
        cache_.rich = richText;
        cache_.plain = richText ? RichText::Strip(text) : text;
        cache_.valid = true;
        // Lines and width derive from the plain text and expire with it; -1 marks the width as not
        // computed.
        cache_.linesValid = false;
        cache_.widthFontSize = -1;
    }
    return cache_.plain;
}

std::string Text::PlainText() const {
    return plain();
}

std::vector<TextRun> Text::Runs() const {
    if (!richText)
        return text.empty() ? std::vector<TextRun>{}
                            : std::vector<TextRun>{{text, color, false, false, fontSize}};
    return RichText::Parse(text, color, fontSize);
}

bool Text::AddLayoutInputs(LayoutInputs& out) const {
    // The layout inputs carry a counter in place of the string; it rises only when the content
    // differs from what was last seen here.
    if (text != seenText_) {
        seenText_ = text;
        ++textVersion_;
    }
    out.Add(textVersion_);
    out.Add(fontSize);
    out.Add(richText);
    out.Add(static_cast<int>(horizontalOverflow));
    out.Add(lineSpacing);
    out.Add(static_cast<int>(fontStyle));
    // A new measure can change the preferred size although no field of this text did.
    out.Add(static_cast<int>(TextMetrics::MeasureRevision()));
    return true;
}

std::vector<std::string> Text::Lines() const {
    return lines();
}

const std::vector<std::string>& Text::lines() const {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : 0.f;
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // Has to come before the check of linesValid, which it clears when the text has changed.
    const std::string& p = plain();
    const int style = static_cast<int>(fontStyle);
    if (!cache_.linesValid || cache_.linesFontSize != fontSize || cache_.linesWrap != wrap ||
        cache_.linesWidth != width || cache_.linesMeasure != TextMetrics::MeasureRevision() ||
        cache_.linesStyle != style) {
        cache_.lines = TextMetrics::Lines(p, static_cast<float>(fontSize), wrap, width, bold(), italic());
        cache_.linesMeasure = TextMetrics::MeasureRevision();
        cache_.linesStyle = style;
        cache_.linesFontSize = fontSize;
        cache_.linesWrap = wrap;
        cache_.linesWidth = width;
        cache_.linesValid = true;
    }
    return cache_.lines;
}

float Text::preferredWidth() const {
    // Called first for its side effect too: changed text resets widthFontSize, which forces a new
    // measurement below.
    const std::string& p = plain();
    const int style = static_cast<int>(fontStyle);
    if (cache_.widthFontSize != fontSize || cache_.widthMeasure != TextMetrics::MeasureRevision() ||
        cache_.widthStyle != style) {
        cache_.width = TextMetrics::WidestLine(p, static_cast<float>(fontSize), bold(), italic());
        cache_.widthMeasure = TextMetrics::MeasureRevision();
        cache_.widthStyle = style;
        cache_.widthFontSize = fontSize;
    }
    return cache_.width;
}

float Text::preferredHeight() const {
    // With wrapping on, the line count depends on the rect's present width, so the width must be
    // settled before this is read. Empty text has height 0.
    return static_cast<float>(lines().size()) *
           TextMetrics::LineHeight(static_cast<float>(fontSize), lineSpacing);
}

} // namespace engine::ui

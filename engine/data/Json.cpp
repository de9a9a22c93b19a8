/*
 * Checks numbers, writes strings and numbers as JSON text, repairs damaged text before parsing and
 * builds the field paths of failures. On decode, ParseMembers tries Parse on the text as given and
 * falls back to Sanitise and a second Parse; the marks Sanitise leaves are then refused member by
 * member. On encode, AppendString and AppendFloating must yield the same bytes as Dump. Failure
 * paths grow from both ends: an Issue is prepended to from the leaf outwards, while Reader holds
 * the prefix from the root, and Reader::Fail joins the two.
 */
#include "engine/data/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::json {

std::string Describe(const Value& value) {
    if (value.is_number()) return "number " + value.dump();
    // Sanitise puts this string where an object or array was, so calling it a "string" would
    // mislead whoever reads the message.
    if (value.is_string() && value.get_ref<const std::string&>() == detail::TooDeep)
        return "a value nested deeper than " + std::to_string(MaxDepth) + " levels";
    return value.type_name();
}

// Clears the path so an Issue that already holds a failure starts again at the leaf.
void Issue::Expected(std::string_view what, const Value& got) {
    path.clear();
    message = "expected " + std::string(what) + ", got " + Describe(got);
}

// Prepends, so calls run from the innermost member outwards: InMember("Level"), AtIndex(2),
// InMember("Ponds") gives "Level", "[2].Level", "Ponds[2].Level". No dot goes before a bracket.
void Issue::InMember(std::string_view name) {
    if (path.empty() || path.front() == '[')
        path = std::string(name) + path;
    else
        path = std::string(name) + "." + path;
}

void Issue::AtIndex(std::size_t index) {
    std::string here = "[" + std::to_string(index) + "]";
    if (path.empty() || path.front() == '[')
        path = here + path;
    else
        path = here + "." + path;
}

std::string Issue::Text() const {
    return path.empty() ? message : path + ": " + message;
}

namespace detail {

bool CheckInteger(const Value& in, Issue& issue, std::intmax_t min, std::uintmax_t max) {
    auto outOfRange = [&] {
        issue.Expected("integer in [" + std::to_string(min) + ", " + std::to_string(max) + "]", in);
        return false;
    };
    // Must come before the next test: is_number_integer is also true for unsigned values, and one
    // above the int64 maximum would turn negative there.
    if (in.is_number_unsigned()) return in.get<std::uint64_t>() <= max || outOfRange();
    if (in.is_number_integer()) {
        auto v = in.get<std::int64_t>();
        // The sign is settled first so that each comparison stays within one signedness; a
        // negative v cast to unsigned would become huge.
        return v < 0 ? (v >= min || outOfRange()) : (static_cast<std::uint64_t>(v) <= max || outOfRange());
    }
    // Whole numbers written as 3.0 or 1e2 arrive here, as do integers too large for 64 bits, which
    // the parser stores as doubles.
    if (in.is_number_float()) {
        double d = in.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) {
            issue.Expected("integer", in);
            return false;
        }
        // Every max is 2^k - 1, so max/2 + 1 doubled is 2^k, exact as a double (max itself may not be).
        const double limit = static_cast<double>(max / 2 + 1) * 2.0;
        // The upper test is strict because limit is one past max: for a max of 127 it is (63 + 1)
        // * 2 = 128. For the uint64 maximum, a test with <= against max cast to double would admit
        // 2^64, since the cast rounds up to it.
        return (d >= static_cast<double>(min) && d < limit) || outOfRange();
    }
    issue.Expected("integer", in);
    return false;
}

Value FloatValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    // Stored as the double nearest the float's shortest text, so 0.1f prints as 0.1 rather than
    // as the widened 0.10000000149011612; checked, since that double must still round to value.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    if (ec == std::errc() && std::from_chars(text, end, shortest).ec == std::errc() &&
        static_cast<float>(shortest) == value)
        return shortest;
    // Widening a float is exact, so the value survives here too, only with longer text.
    return static_cast<double>(value);
}

bool CheckFloating(const Value& in, Issue& issue, double maxMagnitude) {
    // Null counts as a number because non-finite values are written as null; the floating-point
    // Codec reads it back as NaN.
    if (in.is_null()) return true;
    if (!in.is_number()) {
        issue.Expected("number", in);
        return false;
    }
    double d = in.get<double>();
    if (std::isfinite(d) && std::fabs(d) <= maxMagnitude) return true;
    issue.Expected(
        maxMagnitude < std::numeric_limits<double>::max() ? "number in float range" : "finite number", in);
    return false;
}

void AppendFloating(double value, std::string& out) {
    // nlohmann's own number format (its shortest digits differ from std::to_chars on ties), so
    // the text stays the tree's byte for byte.
    out += Value(value).dump();
}

namespace {
// Length of the valid UTF-8 sequence at text[at], or 0.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t len;
    unsigned code;
    if ((c & 0xE0) == 0xC0)
        len = 2, code = c & 0x1Fu;
    else if ((c & 0xF0) == 0xE0)
        len = 3, code = c & 0x0Fu;
    else if ((c & 0xF8) == 0xF0)
        len = 4, code = c & 0x07u;
    else
        return 0;
    if (at + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto d = static_cast<unsigned char>(text[at + k]);
        if ((d & 0xC0) != 0x80) return 0;
        code = (code << 6) | (d & 0x3Fu);
    }
    // The smallest code point that needs each length, indexed by len, which rules out overlong
    // forms: C0 80 decodes to 0, below 0x80. Surrogates are refused too: ED A0 80 decodes to
    // 0xD800.
    static constexpr unsigned minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < minimum[len] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return len;
}

bool validUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t len = utf8Length(text, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}
} // namespace

void AppendString(const std::string& text, std::string& out) {
    // Invalid UTF-8 takes nlohmann's replacement road, so the text is the same as the tree's.
    if (!validUtf8(text)) {
        out += Dump(Value(text));
        return;
    }
    out += '"';
    for (char ch : text) {
        // The bytes of a multi-byte character are 0x80 or more once unsigned, so they reach the
        // default case and are copied unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

std::string Dump(const Value& value) {
    // Invalid UTF-8 in a string becomes U+FFFD instead of an exception in the middle of a save.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

// Counts brackets outside strings without checking that they pair up, so it can run on malformed
// text and needs no recursion.
int NestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Stops at the first level past the limit, so with a limit of 16 the result is at most
            // 17.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == '}' || c == ']') && depth > 0) {
            // A stray closing bracket must not take depth below zero, or it would hide the same
            // number of levels opened later.
            --depth;
        }
    }
    return deepest;
}

namespace {
bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The four characters must already have passed isHex: anything above '9' is taken for a letter and
// lowered with 0x20, so 'B' gives 11.
unsigned hex4(std::string_view text, std::size_t at) {
    unsigned code = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const char c = text[at + k];
        code = code * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return code;
}

// Whether text[at] starts a \uXXXX escape.
bool unicodeEscape(std::string_view text, std::size_t at) {
    // The length test comes first, so copyString may ask about a position at or past the end of
    // the text.
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return false;
    for (std::size_t k = 2; k < 6; ++k)
        if (!isHex(text[at + k])) return false;
    return true;
}

// Copies the string starting at the quote text[at] into out, each piece the parser would refuse
// (a bad byte, a lone surrogate, a bad escape, a raw control character) turned into BadText.
std::size_t copyString(std::string_view text, std::size_t at, std::string& out, bool& changed) {
    out += '"';
    std::size_t i = at + 1;
    const std::size_t n = text.size();
    auto bad = [&](std::size_t skip) {
        out += BadText;
        changed = true;
        i += skip;
    };
    while (i < n) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (c == '"') {
            out += c;
            return i + 1;
        }
        if (c == '\\') {
            if (i + 1 >= n) return n;
            const char e = text[i + 1];
            if (e == 'u') {
                if (!unicodeEscape(text, i)) {
                    bad(2);
                    continue;
                }
                const unsigned code = hex4(text, i + 2);
                if (code >= 0xD800 && code <= 0xDBFF && unicodeEscape(text, i + 6)) {
                    const unsigned low = hex4(text, i + 8);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        out.append(text.substr(i, 12));
                        i += 12;
                        continue;
                    }
                }
                if (code >= 0xD800 && code <= 0xDFFF) {
                    bad(6);
                    continue;
                }
                out.append(text.substr(i, 6));
                i += 6;
                continue;
            }
            if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' ||
                e == 't') {
                out.append(text.substr(i, 2));
                i += 2;
                continue;
            }
            bad(2);
            continue;
        }
        if (u < 0x20) {
            bad(1);
            continue;
        }
        if (u < 0x80) {
            out += c;
            ++i;
            continue;
        }
        if (const std::size_t len = utf8Length(text, i)) {
            out.append(text.substr(i, len));
            i += len;
            continue;
        }
        // Skips a single byte, so copying resumes at the next valid character rather than losing
        // it with the bad one.
        bad(1);
    }
    return n;
}

// Index just past the object or array opening at text[at] (or the end of the text).
std::size_t skipNested(std::string_view text, std::size_t at) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}
} // namespace

bool Sanitise(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size() + 16);
    bool changed = false;
    int depth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            i = copyString(text, i, out, changed);
            continue;
        }
        if (c == '{' || c == '[') {
            // One more level would exceed MaxDepth, so the whole value becomes one marked string
            // and the rewritten text passes Parse's depth test.
            if (depth == MaxDepth) {
                out += '"';
                out += TooDeep;
                out += '"';
                changed = true;
                i = skipNested(text, i);
                continue;
            }
            ++depth;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
        // Everything outside strings is copied as it stands, so other syntax errors still make
        // Parse fail.
        out += c;
        ++i;
    }
    return changed;
}

bool ParseMembers(std::string_view text, Value& out, Issue& issue, bool& tooDeep) {
    tooDeep = NestingDepth(text, MaxDepth) > MaxDepth;
    // Parse would refuse a too deep text anyway, so it is skipped. After a failed first try and a
    // successful second one, issue still holds the first message: go by the return value.
    if (!tooDeep && Parse(text, out, issue)) return true;
    std::string clean;
    // A too deep text always gets rewritten, so this return is reached only when Parse has run and
    // filled issue.
    if (!Sanitise(text, clean)) return false; // Parse has said why
    if (Parse(clean, out, issue)) return true;
    if (tooDeep) {
        issue.path.clear();
        issue.message = "nested deeper than " + std::to_string(MaxDepth) + " levels, and malformed";
    }
    return false;
}

bool Parse(std::string_view text, Value& out, Issue& issue) {
    if (NestingDepth(text, MaxDepth) > MaxDepth) {
        issue.path.clear();
        issue.message = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        return false;
    }
    try {
        // The assignment happens only once parsing has succeeded, so out keeps its old value on
        // failure.
        out = Value::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        std::string_view what = e.what();
        // Drops the library's "[json.exception....] " prefix and keeps the readable part. The view
        // points into e, so it is copied into message before the handler ends.
        if (auto close = what.find("] "); what.starts_with("[json.exception") && close != what.npos)
            what.remove_prefix(close + 2);
        issue.path.clear();
        issue.message = "malformed JSON: " + std::string(what);
        return false;
    }
}

// With path_ "Ponds[2]", an issue at "Level" is stored as "Ponds[2].Level" and one at "[0]" as
// "Ponds[2][0]".
void Reader::Fail(const Issue& issue) {
    Issue full = issue;
    if (!path_.empty()) {
        if (full.path.empty())
            full.path = path_;
        else if (full.path.front() == '[')
            full.path = path_ + full.path;
        else
            full.path = path_ + "." + full.path;
    }
    issues.push_back(std::move(full));
}

void Reader::Fail(std::string message) {
    issues.push_back({path_, std::move(message)});
}

// Returns the old length, which the caller hands to Pop to cut the segment off again: 8 for
// "Ponds[2]" before ".Level" is added. Pushes must be popped in reverse order.
std::size_t Reader::PushMember(std::string_view name) {
    const std::size_t mark = path_.size();
    if (!path_.empty()) path_ += '.';
    path_ += name;
    return mark;
}

std::size_t Reader::PushIndex(std::size_t index) {
    const std::size_t mark = path_.size();
    path_ += "[" + std::to_string(index) + "]";
    return mark;
}

std::string Describe(double value) {
    // Prints whole values without a fraction, 99 rather than 99.0; the magnitude bound keeps the
    // cast to long long in range.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 9e15)
        return std::to_string(static_cast<long long>(value));
    return Value(value).dump();
}

// An empty list gives an empty string, so Decode leaves reason empty when nothing failed.
std::string Join(const std::vector<Issue>& issues) {
    std::string all;
    for (const Issue& issue : issues) {
        if (!all.empty()) all += "; ";
        all += issue.Text();
    }
    return all;
}

} // namespace detail

} // namespace engine::json

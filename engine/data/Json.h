#pragma once
// Saved fields as JSON. A class names its saved members once, in its body:
//
//     struct UserData {
//         std::string PlayerName = "Player";
//         int Level = 1;
//         ENGINE_FIELDS(UserData, PlayerName, Level)
//     };
//
// Encode(obj) gives compact text with the members in that order. Decode(text, obj) reads the text
// member by member: every member that fits its field is written, a member that does not is left
// as it was (a nested record or list element starts from its type's default, so there the bad
// member takes its default), and each failure is named by its field path in the result
// ("Ponds[2].Level: ..."). Absent members keep their values, unknown ones are ignored. A string
// with invalid UTF-8, a lone surrogate or a bad escape, and a value nested deeper than MaxDepth,
// fail only their own member. Text that is not JSON or not of the top type leaves obj untouched.
//
// A field table can state value ranges for its number members (lists of numbers: each element):
//
//     ENGINE_FIELD_RANGES({"Level", 1, 99}, {"Volume", 0, 1, engine::json::OutOfRange::Default})
//
// A value outside is clamped (or takes the member's default), and is reported like a bad type;
// so is a whole number beyond the member's own type. A NaN in a ranged float member always
// takes the default. For a string member the range's max is its length in bytes (MaxTextBytes
// when it has none): a longer text is refused.
//
// Records held through a base reference derive engine::json::Serializable and use
// ENGINE_SERIALIZABLE(Class, fields...) instead, which also overrides EncodeJson/DecodeJson.
//
// Types you cannot edit get a table at global scope with ENGINE_EXTERNAL_FIELDS(ns::Type, x, y).
// Any other type becomes a field type through a specialisation of engine::json::Codec<T>:
//
//     template <> struct engine::json::Codec<Colour> {
//         static void Write(const Colour& in, Value& out);          // never fails
//         static bool Check(const Value& in, Issue& issue);          // no side effects
//         static void Read(const Value& in, Colour& out);            // only after Check passed
//     };
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

using Value = nlohmann::ordered_json;

// Texts nested deeper than this (objects and arrays) are refused before a tree is built: the
// records need a handful of levels, and a deep text would exhaust the stack.
inline constexpr int MaxDepth = 16;

// Why a value does not fit, and where, relative to the value being checked. Paths are built
// on the way back up, so a leaf only states what it expected.
struct Issue {
    std::string path;
    std::string message;

    void Expected(std::string_view what, const Value& got);
    void InMember(std::string_view name);
    void AtIndex(std::size_t index);
    std::string Text() const;
};

struct Result {
    // True when every member of the text fitted (nothing left out, defaulted or clamped).
    bool ok = true;
    // Every problem, "; "-separated, each with its field path.
    std::string reason;
    // False when nothing of the text was taken (not JSON, too deep, wrong top type): the object is
    // exactly as it was. True for a partial read, where the members in `issues` were left out.
    bool applied = true;
    // One entry per member that failed, with its full path.
    std::vector<Issue> issues;
    // How many of the top record's own members the text held (0 for `{}` or only unknown ones).
    std::size_t members = 0;
    // How many of those were read, wholly or in part (0: nothing of the record was in the text).
    std::size_t membersRead = 0;

    explicit operator bool() const { return ok; }
    static Result Success() { return {}; }
    static Result Failure(std::string reason) { return {false, std::move(reason), false, {}, 0, 0}; }
};

enum class OutOfRange { Clamp, Default };

// The allowed values of one number member, by its field name.
struct Range {
    const char* field;
    double min;
    double max;
    OutOfRange outside = OutOfRange::Clamp;
};

struct Ranges {
    std::vector<Range> list;
    Ranges(std::initializer_list<Range> ranges) : list(ranges) {}
    const Range* Find(std::string_view field) const {
        for (const Range& r : list)
            if (field == r.field) return &r;
        return nullptr;
    }
};

// "string", "null", or for numbers the number itself ("number 3.5").
std::string Describe(const Value& value);

class Serializable {
public:
    virtual ~Serializable() = default;
    virtual std::string EncodeJson() const = 0;
    virtual Result DecodeJson(std::string_view text) = 0;
};

// How one type is written, checked and read; see the top of this file.
template <class T> struct Codec;

// Field tables declared outside a class (ENGINE_EXTERNAL_FIELDS).
template <class T> struct Fields { static constexpr bool Declared = false; };

namespace detail {

template <class T>
concept IntrusiveFields = requires {
    typename T::EngineFieldsOf;
};

// Calls fn(name, memberPointer) per field in declared order, stopping at the first false.
template <class T, class Fn> bool VisitFields(Fn&& fn) {
    if constexpr (Fields<T>::Declared) {
        return Fields<T>::EngineVisitFields(fn);
    } else {
        static_assert(std::is_same_v<typename T::EngineFieldsOf, T>,
                      "this class has no ENGINE_FIELDS of its own; it would save only its base's fields");
        return T::EngineVisitFields(fn);
    }
}

template <class T, class M>
using FieldType = std::remove_cvref_t<decltype(std::declval<T&>().*std::declval<M>())>;

bool CheckInteger(const Value& in, Issue& issue, std::intmax_t min, std::uintmax_t max);
Value FloatValue(float value);
bool CheckFloating(const Value& in, Issue& issue, double maxMagnitude);
std::string Dump(const Value& value);
bool Parse(std::string_view text, Value& out, Issue& issue);
// Marks left by Sanitise: in place of each piece of a string the parser refuses (a bad UTF-8
// byte, a lone surrogate escape, a bad escape, a raw control character), and as the whole
// string standing in for a value nested deeper than MaxDepth. Both are noncharacters, which no
// saved text holds, so a string member carrying one is refused like a value of the wrong type.
inline constexpr std::string_view BadText = "\xEF\xB7\x90";
inline constexpr std::string_view TooDeep = "\xEF\xB7\x91";
// Rewrites the pieces of `text` that would make the whole parse fail into the marks above.
// False when nothing needed rewriting.
bool Sanitise(std::string_view text, std::string& out);
// Parse for the member-by-member decode: a bad string or a too deep value fails only its own
// member, so one damaged value never costs the whole text.
// tooDeep tells whether some value was left out for its depth.
bool ParseMembers(std::string_view text, Value& out, Issue& issue, bool& tooDeep);
// The deepest nesting of objects and arrays in the text, counting only up to limit + 1.
int NestingDepth(std::string_view text, int limit);

template <class T>
concept HasRanges = requires {
    { T::EngineFieldRanges() } -> std::same_as<const Ranges&>;
};

template <class T> const Range* RangeOf(std::string_view field) {
    if constexpr (HasRanges<T>)
        return T::EngineFieldRanges().Find(field);
    else
        return nullptr;
}

// Collects the failures of a lenient read with their full paths.
class Reader {
public:
    void Fail(const Issue& issue);
    void Fail(std::string message);
    // Path segments while reading inside a member or an element.
    std::size_t PushMember(std::string_view name);
    std::size_t PushIndex(std::size_t index);
    void Pop(std::size_t size) { path_.resize(size); }
    std::vector<Issue> issues;

private:
    std::string path_;
};

std::string Describe(double value);
std::string Join(const std::vector<Issue>& issues);

} // namespace detail

// What a record's EngineRepair hook reports: each note counts as a failed member at the
// record's path, so the text is logged and kept aside like any other bad value.
class Repairs {
public:
    explicit Repairs(detail::Reader& reader) : reader_(reader) {}
    void Note(std::string message) { reader_.Fail(std::move(message)); }

private:
    detail::Reader& reader_;
};

// Longest text a string member may hold, in bytes, unless its range says otherwise (a range of
// a string member gives its length in bytes): a 5 MB key is no key.
inline constexpr std::size_t MaxTextBytes = 4096;

namespace detail {

// A record may mend what only makes sense as a whole (a stack with a key but no units) after
// its members are read: `void EngineRepair(engine::json::Repairs&)`.
template <class T>
concept HasRepair = requires(T& t, Repairs& r) {
    t.EngineRepair(r);
};

// Applies a range to a number just read. False when the member should keep its default.
template <class N> bool Limit(N& value, const Range& range, Reader& reader) {
    const double v = static_cast<double>(value);
    if (v != v) {
        reader.Fail("not a number; the default is kept");
        return false;
    }
    if (v >= range.min && v <= range.max) return true;
    const bool below = v < range.min;
    if (range.outside == OutOfRange::Default) {
        reader.Fail("value " + Describe(v) + " is outside [" + Describe(range.min) + ", " +
                    Describe(range.max) + "]; the default is kept");
        return false;
    }
    const double edge = below ? range.min : range.max;
    if constexpr (std::is_integral_v<N>) {
        // The edge is cast into N's own range first, so the conversion is defined.
        const double lo = static_cast<double>(std::numeric_limits<N>::lowest());
        const double hi = static_cast<double>(std::numeric_limits<N>::max() / 2 + 1) * 2.0;
        value = edge <= lo   ? std::numeric_limits<N>::lowest()
                : edge >= hi ? std::numeric_limits<N>::max()
                             : static_cast<N>(edge);
    } else {
        value = static_cast<N>(edge);
    }
    reader.Fail("value " + Describe(v) + " is outside [" + Describe(range.min) + ", " + Describe(range.max) +
                "]; clamped to " + Describe(static_cast<double>(value)));
    return true;
}

// Reads what fits of `in` onto `out`, reporting the rest; false (out untouched) when nothing fits.
template <class T> struct Lenient {
    static bool Read(const Value& in, T& out, Reader& reader, const Range* range) {
        Issue issue;
        if (!Codec<T>::Check(in, issue)) {
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                // A whole number beyond the type itself still has an edge of its range to take.
                if (range && in.is_number() && clampBeyondType(in.get<double>(), out, *range, reader))
                    return true;
            }
            reader.Fail(issue);
            return false;
        }
        T value{};
        try {
            Codec<T>::Read(in, value);
        } catch (const std::exception& e) {
            reader.Fail(std::string("could not apply the value: ") + e.what());
            return false;
        }
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (range && !Limit(value, *range, reader)) return false;
        }
        out = std::move(value);
        return true;
    }

private:
    template <class N> static bool clampBeyondType(double v, N& out, const Range& range, Reader& reader) {
        if (!std::isfinite(v) || (std::is_integral_v<N> && std::trunc(v) != v)) return false;
        if (v >= range.min && v <= range.max) return false; // within the range: the type refused it
        if (range.outside == OutOfRange::Default) return false;
        double edge = v < range.min ? range.min : range.max;
        if constexpr (std::is_integral_v<N>) {
            edge = std::max(edge, static_cast<double>(std::numeric_limits<N>::lowest()));
            edge = std::min(edge, static_cast<double>(std::numeric_limits<N>::max() / 2));
        }
        const N value = static_cast<N>(edge);
        reader.Fail("value " + Describe(v) + " is outside [" + Describe(range.min) + ", " +
                    Describe(range.max) + "]; clamped to " + Describe(static_cast<double>(value)));
        out = value;
        return true;
    }
};

} // namespace detail

template <class T>
concept Record = detail::IntrusiveFields<T> || Fields<T>::Declared;

template <> struct Codec<bool> {
    static void Write(const bool& in, Value& out) { out = in; }
    static bool Check(const Value& in, Issue& issue) {
        if (in.is_boolean()) return true;
        issue.Expected("boolean", in);
        return false;
    }
    static void Read(const Value& in, bool& out) { out = in.get<bool>(); }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
    static void Write(const T& in, Value& out) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<std::int64_t>(in);
        else
            out = static_cast<std::uint64_t>(in);
    }
    static bool Check(const Value& in, Issue& issue) {
        return detail::CheckInteger(in, issue, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }
    // Check has ruled out fractions and values out of T's range, so each cast is exact.
    static void Read(const Value& in, T& out) {
        if (in.is_number_unsigned())
            out = static_cast<T>(in.get<std::uint64_t>());
        else if (in.is_number_integer())
            out = static_cast<T>(in.get<std::int64_t>());
        else
            out = static_cast<T>(in.get<double>());
    }
};

// Non-finite values are written as null (JSON has no NaN) and read back as NaN, so one bad
// number cannot make a whole save unreadable.
template <std::floating_point T> struct Codec<T> {
    static void Write(const T& in, Value& out) {
        if constexpr (std::is_same_v<T, float>)
            out = detail::FloatValue(in);
        else
            out = static_cast<double>(in);
    }
    static bool Check(const Value& in, Issue& issue) {
        return detail::CheckFloating(in, issue, static_cast<double>(std::numeric_limits<T>::max()));
    }
    static void Read(const Value& in, T& out) {
        out = in.is_null() ? std::numeric_limits<T>::quiet_NaN() : static_cast<T>(in.get<double>());
    }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    using Raw = std::underlying_type_t<T>;
    static void Write(const T& in, Value& out) { Codec<Raw>::Write(static_cast<Raw>(in), out); }
    static bool Check(const Value& in, Issue& issue) { return Codec<Raw>::Check(in, issue); }
    static void Read(const Value& in, T& out) {
        Raw raw{};
        Codec<Raw>::Read(in, raw);
        out = static_cast<T>(raw);
    }
};

template <> struct Codec<std::string> {
    static void Write(const std::string& in, Value& out) { out = in; }
    static bool Check(const Value& in, Issue& issue) {
        if (!in.is_string()) {
            issue.Expected("string", in);
            return false;
        }
        const auto& text = in.get_ref<const std::string&>();
        if (text == detail::TooDeep) {
            issue.Expected("string", in);
            return false;
        }
        if (text.find(detail::BadText) != std::string::npos) {
            issue.path.clear();
            issue.message = "invalid UTF-8, a lone surrogate or a bad escape in the string";
            return false;
        }
        return true;
    }
    static void Read(const Value& in, std::string& out) { out = in.get_ref<const std::string&>(); }
};

// A list in the text replaces the whole list; each element starts from its type's default.
template <class T> struct Codec<std::vector<T>> {
    static void Write(const std::vector<T>& in, Value& out) {
        out = Value::array();
        for (const T& item : in) {
            Value element;
            Codec<T>::Write(item, element);
            out.push_back(std::move(element));
        }
    }
    static bool Check(const Value& in, Issue& issue) {
        if (!in.is_array()) {
            issue.Expected("array", in);
            return false;
        }
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (!Codec<T>::Check(in[i], issue)) {
                issue.AtIndex(i);
                return false;
            }
        }
        return true;
    }
    static void Read(const Value& in, std::vector<T>& out) {
        std::vector<T> fresh;
        fresh.reserve(in.size());
        for (const Value& element : in) {
            T item{};
            Codec<T>::Read(element, item);
            fresh.push_back(std::move(item));
        }
        out = std::move(fresh);
    }
};

// A record nested in another is replaced as a whole: decoded onto a default-constructed one.
// The top-level object given to Decode is instead updated in place (see Decode).
template <Record T> struct Codec<T> {
    static void Write(const T& in, Value& out) {
        out = Value::object();
        detail::VisitFields<T>([&](const char* name, auto member) {
            Codec<detail::FieldType<T, decltype(member)>>::Write(in.*member, out[name]);
            return true;
        });
    }
    static bool Check(const Value& in, Issue& issue) {
        if (!in.is_object()) {
            issue.Expected("object", in);
            return false;
        }
        return detail::VisitFields<T>([&](const char* name, auto member) {
            auto it = in.find(name);
            if (it == in.end() || Codec<detail::FieldType<T, decltype(member)>>::Check(*it, issue))
                return true;
            issue.InMember(name);
            return false;
        });
    }
    static void Read(const Value& in, T& out) {
        T fresh{};
        Overlay(in, fresh);
        out = std::move(fresh);
    }
    // Writes the members present in the (already checked) text onto out.
    static void Overlay(const Value& in, T& out) {
        detail::VisitFields<T>([&](const char* name, auto member) {
            auto it = in.find(name);
            if (it != in.end()) Codec<detail::FieldType<T, decltype(member)>>::Read(*it, out.*member);
            return true;
        });
    }
};

namespace detail {

// A list in the text replaces the whole list; an element that does not fit takes its type's
// default in its place, so the positions of the others stay.
template <class T> struct Lenient<std::vector<T>> {
    static bool Read(const Value& in, std::vector<T>& out, Reader& reader, const Range* range) {
        if (!in.is_array()) {
            Issue issue;
            issue.Expected("array", in);
            reader.Fail(issue);
            return false;
        }
        std::vector<T> fresh;
        fresh.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            T item{};
            const std::size_t mark = reader.PushIndex(i);
            Lenient<T>::Read(in[i], item, reader, range);
            reader.Pop(mark);
            fresh.push_back(std::move(item));
        }
        out = std::move(fresh);
        return true;
    }
};

// A text longer than its member allows is refused like a bad value.
template <> struct Lenient<std::string> {
    static bool Read(const Value& in, std::string& out, Reader& reader, const Range* range) {
        Issue issue;
        if (!Codec<std::string>::Check(in, issue)) {
            reader.Fail(issue);
            return false;
        }
        const auto& text = in.get_ref<const std::string&>();
        const double cap = range ? range->max : static_cast<double>(MaxTextBytes);
        if (static_cast<double>(text.size()) > cap) {
            reader.Fail("a text of " + std::to_string(text.size()) + " bytes is longer than the " +
                        Describe(cap) + " allowed");
            return false;
        }
        out = text;
        return true;
    }
};

// Members that fit are written onto `out` in place; the others keep the value they had.
template <Record T>
bool ReadMembers(const Value& in, T& out, Reader& reader, std::size_t* found, std::size_t* read) {
    if (!in.is_object()) {
        Issue issue;
        issue.Expected("object", in);
        reader.Fail(issue);
        return false;
    }
    VisitFields<T>([&](const char* name, auto member) {
        auto it = in.find(name);
        if (it == in.end()) return true;
        if (found) ++*found;
        const std::size_t mark = reader.PushMember(name);
        if (Lenient<FieldType<T, decltype(member)>>::Read(*it, out.*member, reader, RangeOf<T>(name)) && read)
            ++*read;
        reader.Pop(mark);
        return true;
    });
    if constexpr (HasRepair<T>) {
        Repairs repairs(reader);
        out.EngineRepair(repairs);
    }
    return true;
}

// A nested record is read onto a default-constructed one, so its bad members take defaults.
template <Record T> struct Lenient<T> {
    static bool Read(const Value& in, T& out, Reader& reader, const Range*) {
        T fresh{};
        if (!ReadMembers(in, fresh, reader, nullptr, nullptr)) return false;
        out = std::move(fresh);
        return true;
    }
};

} // namespace detail

namespace detail {

void AppendString(const std::string& text, std::string& out);
void AppendFloating(double value, std::string& out);
Value FloatValue(float value);

// Writes the text of a value straight into `out`, the same text as Dump of Codec<T>::Write,
// without building a tree; types with a hand-written Codec still go through the tree.
template <class T> struct Direct {
    static void Append(const T& in, std::string& out) {
        Value tree;
        Codec<T>::Write(in, tree);
        out += Dump(tree);
    }
};
template <> struct Direct<bool> {
    static void Append(const bool& in, std::string& out) { out += in ? "true" : "false"; }
};
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Direct<T> {
    static void Append(const T& in, std::string& out) {
        char text[24];
        auto [end, ec] = std::to_chars(text, text + sizeof text, in);
        out.append(text, end);
    }
};
template <std::floating_point T> struct Direct<T> {
    static void Append(const T& in, std::string& out) {
        if (!std::isfinite(in))
            out += "null";
        else if constexpr (std::is_same_v<T, float>)
            AppendFloating(FloatValue(in).template get<double>(), out);
        else
            AppendFloating(static_cast<double>(in), out);
    }
};
template <class T>
requires std::is_enum_v<T>
struct Direct<T> {
    static void Append(const T& in, std::string& out) {
        Direct<std::underlying_type_t<T>>::Append(static_cast<std::underlying_type_t<T>>(in), out);
    }
};
template <> struct Direct<std::string> {
    static void Append(const std::string& in, std::string& out) { AppendString(in, out); }
};
template <class T> struct Direct<std::vector<T>> {
    static void Append(const std::vector<T>& in, std::string& out) {
        out += '[';
        for (std::size_t i = 0; i < in.size(); ++i) {
            if (i) out += ',';
            Direct<T>::Append(in[i], out);
        }
        out += ']';
    }
};
template <Record T> struct Direct<T> {
    static void Append(const T& in, std::string& out) {
        out += '{';
        bool first = true;
        VisitFields<T>([&](const char* name, auto member) {
            if (!first) out += ',';
            first = false;
            out += '"';
            out += name; // field names are identifiers: nothing to escape
            out += "\":";
            Direct<FieldType<T, decltype(member)>>::Append(in.*member, out);
            return true;
        });
        out += '}';
    }
};

} // namespace detail

template <class T> std::string Encode(const T& value) {
    std::string out;
    out.reserve(256);
    detail::Direct<T>::Append(value, out);
    return out;
}

// Never throws for bad text; see the top of this file for what is kept of a partly bad one.
template <class T> Result Decode(std::string_view text, T& into) {
    Value parsed;
    Issue issue;
    bool tooDeep = false;
    if (!detail::ParseMembers(text, parsed, issue, tooDeep)) return Result::Failure(issue.Text());
    detail::Reader reader;
    // Said once, whichever member held it: the member itself may only see a wrong type.
    if (tooDeep)
        reader.Fail("a value nested deeper than " + std::to_string(MaxDepth) + " levels is left out");
    Result result;
    bool applied;
    if constexpr (Record<T>)
        applied = detail::ReadMembers(parsed, into, reader, &result.members, &result.membersRead);
    else
        applied = detail::Lenient<T>::Read(parsed, into, reader, nullptr);
    if (!applied) return Result::Failure(detail::Join(reader.issues));
    result.ok = reader.issues.empty();
    result.reason = detail::Join(reader.issues);
    result.issues = std::move(reader.issues);
    return result;
}

// The names of a table's ranges that are not fields of T (a typo would silently check nothing).
template <class T> std::vector<std::string> UnknownRangeFields() {
    std::vector<std::string> unknown;
    if constexpr (detail::HasRanges<T>) {
        for (const Range& range : T::EngineFieldRanges().list) {
            bool known = false;
            detail::VisitFields<T>([&](const char* name, auto) {
                if (std::string_view(name) == range.field) known = true;
                return !known;
            });
            if (!known) unknown.emplace_back(range.field);
        }
    }
    return unknown;
}

} // namespace engine::json

// Calls M(x) for each further argument; up to 256 of them.
#define ENGINE_JSON_PARENS ()
#define ENGINE_JSON_EXPAND(...)                                                                              \
    ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(ENGINE_JSON_EXPAND3(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND3(...)                                                                             \
    ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(ENGINE_JSON_EXPAND2(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND2(...)                                                                             \
    ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(ENGINE_JSON_EXPAND1(__VA_ARGS__))))
#define ENGINE_JSON_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_FOR_EACH(M, ...) __VA_OPT__(ENGINE_JSON_EXPAND(ENGINE_JSON_FOR_EACH_STEP(M, __VA_ARGS__)))
#define ENGINE_JSON_FOR_EACH_STEP(M, first, ...)                                                             \
    M(first) __VA_OPT__(ENGINE_JSON_FOR_EACH_AGAIN ENGINE_JSON_PARENS(M, __VA_ARGS__))
#define ENGINE_JSON_FOR_EACH_AGAIN() ENGINE_JSON_FOR_EACH_STEP
#define ENGINE_JSON_VISIT_FIELD(field) &&engineFn(#field, &EngineFieldsOf::field)

#define ENGINE_JSON_VISITOR(...)                                                                             \
    template <class EngineFn> static bool EngineVisitFields(EngineFn& engineFn) {                            \
        (void)engineFn;                                                                                      \
        return true ENGINE_JSON_FOR_EACH(ENGINE_JSON_VISIT_FIELD, __VA_ARGS__);                              \
    }

// The saved fields of Class, in saved order. Put it in the class body; it leaves the access at
// public. Not for classes local to a function: it declares a member template.
#define ENGINE_FIELDS(Class, ...)                                                                            \
public:                                                                                                      \
    using EngineFieldsOf = Class;                                                                            \
    ENGINE_JSON_VISITOR(__VA_ARGS__)

// ENGINE_FIELDS for a class deriving engine::json::Serializable, with its virtuals implemented.
#define ENGINE_SERIALIZABLE(Class, ...)                                                                      \
    ENGINE_FIELDS(Class __VA_OPT__(, ) __VA_ARGS__)                                                          \
    std::string EncodeJson() const override {                                                                \
        return ::engine::json::Encode(*this);                                                                \
    }                                                                                                        \
    ::engine::json::Result DecodeJson(std::string_view engineText) override {                                \
        return ::engine::json::Decode(engineText, *this);                                                    \
    }

// Value ranges of the number members of the class whose body holds it; see the top of this file.
#define ENGINE_FIELD_RANGES(...)                                                                             \
    static const ::engine::json::Ranges& EngineFieldRanges() {                                               \
        static const ::engine::json::Ranges engineRanges{__VA_ARGS__};                                       \
        return engineRanges;                                                                                 \
    }

// A field table for a type you cannot edit (a math vector, say). Use at global scope, with the
// type's full name.
#define ENGINE_EXTERNAL_FIELDS(Type, ...)                                                                    \
    namespace engine::json {                                                                                 \
    template <> struct Fields<Type> {                                                                        \
        static constexpr bool Declared = true;                                                               \
        using EngineFieldsOf = Type;                                                                         \
        ENGINE_JSON_VISITOR(__VA_ARGS__)                                                                     \
    };                                                                                                       \
    }

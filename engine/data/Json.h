#pragma once
// Saved fields as JSON. A class names its saved members once, in its body:
//
//     struct UserData {
//         std::string PlayerName = "Player";
//         int Level = 1;
//         ENGINE_FIELDS(UserData, PlayerName, Level)
//     };
//
// Encode(obj) gives compact text with the members in that order. Decode(text, obj) first checks
// the whole text against the field types, and only when all of it fits writes the members
// present in the text; absent members keep their values, unknown ones are ignored. A failure
// leaves obj untouched and names the field path in the reason ("Ponds[2].Level: ...").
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

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

using Value = nlohmann::ordered_json;

struct Result {
    bool ok = true;
    std::string reason;

    explicit operator bool() const { return ok; }
    static Result Success() { return {}; }
    static Result Failure(std::string reason) { return {false, std::move(reason)}; }
};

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
        if (in.is_string()) return true;
        issue.Expected("string", in);
        return false;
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

template <class T> std::string Encode(const T& value) {
    Value out;
    Codec<T>::Write(value, out);
    return detail::Dump(out);
}

// Never throws for bad text; on failure `into` is exactly as it was.
template <class T> Result Decode(std::string_view text, T& into) {
    Value parsed;
    Issue issue;
    if (!detail::Parse(text, parsed, issue)) return Result::Failure(issue.Text());
    if (!Codec<T>::Check(parsed, issue)) return Result::Failure(issue.Text());
    // Reads cannot fail after Check; a hand-written Codec that throws anyway stays contained.
    try {
        if constexpr (Record<T>)
            Codec<T>::Overlay(parsed, into);
        else
            Codec<T>::Read(parsed, into);
    } catch (const std::exception& e) {
        return Result::Failure(std::string("could not apply the text: ") + e.what());
    }
    return Result::Success();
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

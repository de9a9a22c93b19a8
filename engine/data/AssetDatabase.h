#pragma once
// Data assets: the authored definitions of items, products, missions, conversations and the
// like, read from JSON files and kept for the whole run.
//
// A file holds a JSON array of assets. Each asset is an object with its "Kind" (a name that
// the layer defining the kind registered) and its "Key" (unique across the whole database;
// references and saved records name assets by it); every other member is a field of the
// kind's field table (ENGINE_FIELDS), decoded member by member:
//
//     [ {"Kind": "FoodItem", "Key": "NasiGoreng", "Name": "Nasi Goreng", "MoneyPrice": 8000} ]
//
// Fields that name other assets are AssetRef<T> (or lists of them): plain keys in the text,
// resolved once every file is in. An asset whose Key field is shared with assets of other kinds
// (the "Default" outfit, bike and boat) gives its database key as "Asset" instead. Fields that name a
// template are TemplateName, checked against the template lookup the content layer installs. A kind may check
// more in Validate.
//
// Loading never throws and never stops at the first fault: every problem is collected as one
// line naming the file, the asset key and the field. A broken asset keeps its good fields and
// the defaults of the bad ones; an asset of an unknown kind, without a key or with a key
// already taken is left out. Callers that must not run on bad content test Problems().
#include "engine/data/Json.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class AssetDatabase;
class AssetCheck;

// Names an asset kind's class for problem texts; put it first in the class body.
#define ENGINE_ASSET(Name)                                                                                   \
public:                                                                                                      \
    static constexpr const char* AssetKindName() {                                                           \
        return #Name;                                                                                        \
    }

// Base of every data asset kind.
class Asset {
public:
    virtual ~Asset() = default;

    // The database key: the asset's own name, which references and saves use.
    const std::string& AssetKey() const { return key_; }
    // The file it was read from (its name only), and its registered kind name.
    const std::string& AssetFile() const { return file_; }
    const std::string& AssetKind() const { return kind_; }

    // Checks a field table cannot express (a price below zero); runs after references resolve.
    virtual void Validate(AssetCheck& check) const { (void)check; }

private:
    friend class AssetDatabase;
    std::string key_;
    std::string file_;
    std::string kind_;
};

// One fault in the content.
struct AssetProblem {
    std::string file;
    std::string key; // empty when the fault is the file's own
    std::string field;
    std::string message;
    // "file: key: field: message", the empty parts left out.
    std::string Line() const;
};

// What Validate reports through.
class AssetCheck {
public:
    AssetCheck(const AssetDatabase& db, const Asset& asset, std::vector<AssetProblem>& out)
        : db_(db), asset_(asset), out_(out) {}
    void Problem(std::string field, std::string message);
    const AssetDatabase& database() const { return db_; }

private:
    const AssetDatabase& db_;
    const Asset& asset_;
    std::vector<AssetProblem>& out_;
};

// A reference to another asset by key; empty key: no reference. Reads as null until resolved,
// and stays null when the key names nothing of kind T (a problem is reported then).
template <class T> class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::string key) : key_(std::move(key)) {}
    AssetRef(const T* asset) : key_(asset ? asset->AssetKey() : std::string()), ptr_(asset) {}

    const std::string& Key() const { return key_; }
    const T* Get() const { return ptr_; }
    const T* operator->() const { return ptr_; }
    const T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const T* other) const { return ptr_ == other; }

private:
    friend class AssetDatabase;
    std::string key_;
    const T* ptr_ = nullptr;
};

// The name of a template (a model, a slot cell) that a content builder makes; empty: none.
struct TemplateName {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const TemplateName&) const = default;
};

class AssetDatabase {
public:
    AssetDatabase() = default;
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // Makes `kind` a known "Kind" name; T derives Asset and has its own ENGINE_FIELDS table.
    template <class T> void RegisterKind(std::string kind);
    bool KnowsKind(std::string_view kind) const { return kinds_.count(std::string(kind)) > 0; }

    // Which template names content builders know; without one, any name passes.
    void SetTemplateLookup(std::function<bool(const std::string&)> knows) {
        templateKnown_ = std::move(knows);
    }
    bool TemplateKnown(const std::string& name) const { return !templateKnown_ || templateKnown_(name); }

    // Reads one file's text; `file` names it in problems.
    void AddText(const std::string& file, std::string_view text);
    // Reads a file from disk (its name only goes into problems); false when it cannot be read.
    bool AddFile(const std::string& path);
    // Every *.json of a folder, by file name order; the number of files read.
    int AddDirectory(const std::string& dir);
    // Resolves every reference and runs every asset's Validate. Call once, after the last Add.
    void Resolve();

    const std::vector<AssetProblem>& Problems() const { return problems_; }
    bool Ok() const { return problems_.empty(); }
    // Every problem as an error line of the log; returns how many.
    std::size_t LogProblems() const;

    // Lookups by key; null when absent or of another kind.
    const Asset* FindAny(std::string_view key) const;
    template <class T> const T* Find(std::string_view key) const {
        return dynamic_cast<const T*>(FindAny(key));
    }
    // Every asset that is a T, in load order (files by name, then their order in the file).
    template <class T> std::vector<const T*> All() const {
        std::vector<const T*> out;
        for (const auto& a : assets_)
            if (auto* t = dynamic_cast<const T*>(a.get())) out.push_back(t);
        return out;
    }
    std::size_t Count() const { return assets_.size(); }

private:
    struct Kind {
        std::function<std::unique_ptr<Asset>()> make;
        // Decodes the members onto the asset; unknown members and bad values become problems.
        std::function<void(const json::Value&, Asset&, std::vector<std::pair<std::string, std::string>>&)>
            decode;
        // Resolves references and checks template names, reporting (field, message).
        std::function<void(const AssetDatabase&, Asset&, std::vector<std::pair<std::string, std::string>>&)>
            resolve;
    };

    template <class T> struct RefOf { static constexpr bool isRef = false; };
    template <class T> struct RefOf<AssetRef<T>> { static constexpr bool isRef = true; };
    template <class T> struct ListOfRefs { static constexpr bool value = false; };
    template <class T> struct ListOfRefs<std::vector<AssetRef<T>>> { static constexpr bool value = true; };

    template <class T>
    static void resolveOne(const AssetDatabase& db, AssetRef<T>& ref, const std::string& field,
                           std::vector<std::pair<std::string, std::string>>& issues);
    void addAsset(const std::string& file, const json::Value& entry, std::size_t index);
    void problem(std::string file, std::string key, std::string field, std::string message);

    std::map<std::string, Kind> kinds_;
    std::vector<std::unique_ptr<Asset>> assets_;
    std::map<std::string, Asset*, std::less<>> byKey_;
    std::vector<AssetProblem> problems_;
    std::function<bool(const std::string&)> templateKnown_;
    bool resolved_ = false;
};

template <class T>
void AssetDatabase::resolveOne(const AssetDatabase& db, AssetRef<T>& ref, const std::string& field,
                               std::vector<std::pair<std::string, std::string>>& issues) {
    ref.ptr_ = nullptr;
    if (ref.key_.empty()) return;
    const Asset* any = db.FindAny(ref.key_);
    if (!any) {
        issues.emplace_back(field, "refers to '" + ref.key_ + "', which no asset defines");
        return;
    }
    ref.ptr_ = dynamic_cast<const T*>(any);
    if (!ref.ptr_)
        issues.emplace_back(field, "refers to '" + ref.key_ + "', a " + any->AssetKind() + ", not a " +
                                       std::string(T::AssetKindName()));
}

template <class T> void AssetDatabase::RegisterKind(std::string kind) {
    static_assert(std::is_base_of_v<Asset, T>, "an asset kind derives engine::Asset");
    Kind k;
    k.make = [] { return std::unique_ptr<Asset>(new T()); };
    k.decode = [](const json::Value& in, Asset& base,
                  std::vector<std::pair<std::string, std::string>>& issues) {
        T& out = static_cast<T&>(base);
        // Member by member, with the kind's value ranges: a bad member keeps its default (or is
        // clamped into range) and is reported; the others are read.
        json::detail::Reader reader;
        json::detail::ReadMembers(in, out, reader, nullptr, nullptr);
        for (auto& issue : reader.issues)
            issues.emplace_back(issue.path, issue.message);
        for (auto it = in.begin(); it != in.end(); ++it) {
            if (it.key() == "Kind" || it.key() == "Key" || it.key() == "Asset") continue;
            bool known = false;
            json::detail::VisitFields<T>([&](const char* name, auto) {
                known = known || it.key() == name;
                return !known;
            });
            if (!known) issues.emplace_back(it.key(), "no such field in this kind");
        }
    };
    k.resolve = [](const AssetDatabase& db, Asset& base,
                   std::vector<std::pair<std::string, std::string>>& issues) {
        T& out = static_cast<T&>(base);
        json::detail::VisitFields<T>([&](const char* name, auto member) {
            using F = json::detail::FieldType<T, decltype(member)>;
            auto& value = out.*member;
            if constexpr (RefOf<F>::isRef) {
                resolveOne(db, value, name, issues);
            } else if constexpr (ListOfRefs<F>::value) {
                // Entries that resolve to nothing are dropped, so code walking the list never
                // meets a null one.
                F kept;
                for (std::size_t i = 0; i < value.size(); ++i) {
                    const std::string at = std::string(name) + "[" + std::to_string(i) + "]";
                    if (value[i].key_.empty())
                        issues.emplace_back(at, "empty reference in a list");
                    else
                        resolveOne(db, value[i], at, issues);
                    if (value[i].ptr_) kept.push_back(value[i]);
                }
                value = std::move(kept);
            } else if constexpr (std::is_same_v<F, TemplateName>) {
                if (!value.empty() && !db.TemplateKnown(value.name))
                    issues.emplace_back(name, "template '" + value.name + "' is made by no builder");
            }
            return true;
        });
    };
    kinds_[std::move(kind)] = std::move(k);
}

} // namespace engine

template <class T> struct engine::json::Codec<engine::AssetRef<T>> {
    static void Write(const engine::AssetRef<T>& in, Value& out) { out = in.Key(); }
    static bool Check(const Value& in, Issue& issue) {
        if (in.is_string() || in.is_null()) return true;
        issue.Expected("asset key (string)", in);
        return false;
    }
    static void Read(const Value& in, engine::AssetRef<T>& out) {
        out = engine::AssetRef<T>(in.is_string() ? in.get<std::string>() : std::string());
    }
};

template <> struct engine::json::Codec<engine::TemplateName> {
    static void Write(const engine::TemplateName& in, Value& out) { out = in.name; }
    static bool Check(const Value& in, Issue& issue) {
        if (in.is_string() || in.is_null()) return true;
        issue.Expected("template name (string)", in);
        return false;
    }
    static void Read(const Value& in, engine::TemplateName& out) {
        out.name = in.is_string() ? in.get<std::string>() : std::string();
    }
};

namespace engine::json {

// A codec for an enumeration written by its member names ("Money"); a number is accepted too
// when it names a member. Specialise Codec<E> as `struct Codec<E> : NamedEnumCodec<E> {}` and
// give E a table `static constexpr std::pair<E, const char*> Names[]` through EnumNames<E>.
template <class E> struct EnumNames;

template <class E> struct NamedEnumCodec {
    static void Write(const E& in, Value& out) {
        for (const auto& [value, name] : EnumNames<E>::Table)
            if (value == in) {
                out = name;
                return;
            }
        out = static_cast<std::int64_t>(in);
    }
    static bool Check(const Value& in, Issue& issue) {
        if (in.is_string()) {
            for (const auto& [value, name] : EnumNames<E>::Table)
                if (in.get_ref<const std::string&>() == name) return true;
        } else if (in.is_number_integer()) {
            for (const auto& [value, name] : EnumNames<E>::Table)
                if (static_cast<std::int64_t>(value) == in.get<std::int64_t>()) return true;
        }
        std::string names;
        for (const auto& [value, name] : EnumNames<E>::Table)
            names += (names.empty() ? "" : ", ") + std::string(name);
        issue.Expected("one of " + names, in);
        return false;
    }
    static void Read(const Value& in, E& out) {
        for (const auto& [value, name] : EnumNames<E>::Table)
            if ((in.is_string() && in.get_ref<const std::string&>() == name) ||
                (in.is_number_integer() && static_cast<std::int64_t>(value) == in.get<std::int64_t>())) {
                out = value;
                return;
            }
    }
};

} // namespace engine::json

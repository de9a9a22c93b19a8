/*
 * Turns JSON text into owned assets and gathers every fault as data instead of throwing. Text from
 * a file or folder goes through AddText, which hands each array entry to addAsset; that picks the
 * registered kind by name and lets its make and decode functions build the object. Kinds must
 * therefore be registered before any text is added. Resolve then links references and runs
 * validation over everything loaded, so it has to come after the last add.
 */
#include "engine/data/AssetDatabase.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

std::string AssetProblem::Line() const {
    std::string line = file;
    // An entry that is not an object has no field, so it reads "items.json: [2]: expected an asset
    // object, got ...", with no gap where the field would be.
    for (const std::string* part : {&key, &field})
        if (!part->empty()) line += ": " + *part;
    return line + ": " + message;
}

void AssetCheck::Problem(std::string field, std::string message) {
    out_.push_back({asset_.AssetFile(), asset_.AssetKey(), std::move(field), std::move(message)});
}

void AssetDatabase::problem(std::string file, std::string key, std::string field, std::string message) {
    problems_.push_back({std::move(file), std::move(key), std::move(field), std::move(message)});
}

void AssetDatabase::AddText(const std::string& file, std::string_view text) {
    json::Value parsed;
    json::Issue issue;
    if (!json::detail::Parse(text, parsed, issue)) {
        problem(file, "", "", issue.Text());
        return;
    }
    if (!parsed.is_array()) {
        problem(file, "", "", "expected an array of assets, got " + json::Describe(parsed));
        return;
    }
    for (std::size_t i = 0; i < parsed.size(); ++i)
        addAsset(file, parsed[i], i);
}

void AssetDatabase::addAsset(const std::string& file, const json::Value& entry, std::size_t index) {
    // Zero-based position in the array, standing in for the key in problems until a usable key has
    // been read.
    const std::string where = "[" + std::to_string(index) + "]";
    if (!entry.is_object()) {
        problem(file, where, "", "expected an asset object, got " + json::Describe(entry));
        return;
    }
    // "Asset" names the asset where its "Key" field is not unique across kinds (three skins
    // called "Default"); otherwise "Key" is the asset key.
    const char* keyName = entry.contains("Asset") ? "Asset" : "Key";
    auto keyIt = entry.find(keyName);
    if (keyIt == entry.end() || !keyIt->is_string() || keyIt->get_ref<const std::string&>().empty()) {
        problem(file, where, keyName, "missing key");
        return;
    }
    const std::string key = keyIt->get<std::string>();
    auto kindIt = entry.find("Kind");
    if (kindIt == entry.end() || !kindIt->is_string()) {
        problem(file, key, "Kind", "missing kind");
        return;
    }
    auto kind = kinds_.find(kindIt->get<std::string>());
    if (kind == kinds_.end()) {
        problem(file, key, "Kind", "unknown kind '" + kindIt->get<std::string>() + "'");
        return;
    }
    // The first asset with a key wins, so load order decides which duplicate is kept.
    if (auto taken = byKey_.find(key); taken != byKey_.end()) {
        problem(file, key, keyName, "duplicate key, first defined in " + taken->second->AssetFile());
        return;
    }
    std::unique_ptr<Asset> asset = kind->second.make();
    asset->key_ = key;
    asset->file_ = file;
    // Resolve looks the kind up again by this name with at(), which would throw for a name that is
    // not registered.
    asset->kind_ = kind->first;
    std::vector<std::pair<std::string, std::string>> issues;
    kind->second.decode(entry, *asset, issues);
    for (auto& [field, message] : issues)
        problem(file, key, field, message);
    // Reached even when decoding reported issues. The map holds a plain pointer, taken before the
    // move empties the local; it stays valid as assets_ grows because only the owning pointers
    // move.
    byKey_[key] = asset.get();
    assets_.push_back(std::move(asset));
}

bool AssetDatabase::AddFile(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem(name, "", "", "cannot be read");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    AddText(name, text.str());
    return true;
}

int AssetDatabase::AddDirectory(const std::string& dir) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    if (ec) {
        problem(dir, "", "", "folder cannot be read: " + ec.message());
        return 0;
    }
    // Directory iteration has no specified order; sorting makes load order, and so the winner
    // among duplicate keys, repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        AddFile(f.string());
    return static_cast<int>(files.size());
}

void AssetDatabase::Resolve() {
    // A second call would report the same problems again.
    if (resolved_) return;
    resolved_ = true;
    for (auto& asset : assets_) {
        std::vector<std::pair<std::string, std::string>> issues;
        kinds_.at(asset->AssetKind()).resolve(*this, *asset, issues);
        for (auto& [field, message] : issues)
            problem(asset->AssetFile(), asset->AssetKey(), field, message);
    }
    // A separate pass, so that a Validate following a reference into another asset finds that
    // asset's own references already resolved.
    for (auto& asset : assets_) {
        AssetCheck check(*this, *asset, problems_);
        asset->Validate(check);
    }
}

std::size_t AssetDatabase::LogProblems() const {
    for (const auto& p : problems_)
        Log::Error("Data asset: " + p.Line());
    return problems_.size();
}

const Asset* AssetDatabase::FindAny(std::string_view key) const {
    // The map's std::less<> comparator allows a lookup by string_view without building a string.
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : it->second;
}

} // namespace engine

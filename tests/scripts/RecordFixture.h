/*
 * Gives tests a save store held in maps and lists, together with the full set of records that read
 * and write through it. MemoryStore::Install sets the static hooks of GameData, so it has to run
 * before a record set loads or saves. Those hooks keep a pointer to the store, which must
 * therefore outlive every load and save made through them.
 */
#pragma once
// The game's eight records over an in-memory store, for tests.
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Data/EndYearPassData.h"
#include "Scripts/Data/FishTankData.h"
#include "Scripts/Data/InventoryData.h"
#include "Scripts/Data/LumboData.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Data/UserData.h"
#include "framework/data/GameData.h"
#include "framework/data/MissionData.h"

#include <map>
#include <memory>
#include <string>

namespace scriptstest {

struct MemoryStore {
    std::map<std::string, std::string> values;
    std::vector<std::string> writes; // keys, in write order
    // Records written together in one step (SaveBatch), one list of keys each.
    std::vector<std::vector<std::string>> commits;
    void Install() {
        using namespace Velkor::Data;
        GameData::Encoder = Encoder::Json();
        // Whole, so no hook of an earlier test's store (long gone) stays behind.
        GameData::SaveMethod = {};
        GameData::SaveMethod.Save = [this](const std::string& k, const std::string& v) {
            values[k] = v;
            writes.push_back(k);
        };
        // Checking first matters: indexing a missing key would insert an empty entry, and HasData
        // would then report it as present.
        GameData::SaveMethod.Load = [this](const std::string& k) { return values.count(k) ? values[k] : ""; };
        GameData::SaveMethod.HasData = [this](const std::string& k) { return values.count(k) > 0; };
        GameData::SaveMethod.SaveMany = [this](const std::vector<SaveMethod::Entry>& entries) {
            // Each batch opens its own list. Two records saved together add four keys to writes,
            // counting their play times, but one list of two keys here.
            commits.emplace_back();
            for (const auto& e : entries) {
                values[e.key] = e.text;
                values[e.playTimeKey] = e.playTime;
                writes.push_back(e.key);
                writes.push_back(e.playTimeKey);
                commits.back().push_back(e.key);
            }
        };
    }
};

inline std::unique_ptr<Velkor::Data::GameData> MakeRecordSet() {
    using namespace Velkor::Data;
    return std::make_unique<GameData>(true, std::make_unique<LumboData>(), std::make_unique<FishTankData>(),
                                      std::make_unique<InventoryData>(), std::make_unique<CurrencyData>(),
                                      std::make_unique<MissionData>(), std::make_unique<UserData>(),
                                      std::make_unique<EndYearPassData>(), std::make_unique<OtherData>());
}

} // namespace scriptstest

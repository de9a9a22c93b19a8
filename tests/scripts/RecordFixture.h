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
#include <vector>

namespace scriptstest {

struct MemoryStore {
    std::map<std::string, std::string> values;
    std::vector<std::string> writes;               // keys, in write order
    std::vector<std::vector<std::string>> commits; // the record keys of each commit
    void Install() {
        using namespace Velkor::Data;
        GameData::Encoder = Encoder::Json();
        // Whole, so no hook of an earlier test's store (long gone) stays behind.
        GameData::SaveMethod = {};
        GameData::SaveMethod.Save = [this](const std::string& k, const std::string& v) {
            values[k] = v;
            writes.push_back(k);
        };
        GameData::SaveMethod.Load = [this](const std::string& k) { return values.count(k) ? values[k] : ""; };
        GameData::SaveMethod.HasData = [this](const std::string& k) { return values.count(k) > 0; };
        GameData::SaveMethod.SaveMany = [this](const std::vector<SaveMethod::Row>& rows) {
            std::vector<std::string> keys;
            for (const auto& row : rows) {
                for (const auto* kv : {&row.key, &row.timeKey}) {
                    values[*kv] = kv == &row.key ? row.text : row.time;
                    writes.push_back(*kv);
                }
                keys.push_back(row.key);
            }
            commits.push_back(keys);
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

#pragma once
// The saved state of one active mission.
#include "engine/data/Json.h"

#include <string>
#include <vector>

namespace Velkor::Data {

struct MissionDataInfo {
    int Progress = 0;
    std::string Tag;
    std::string MissionKey;
    std::vector<std::string> Datas;
    ENGINE_FIELDS(MissionDataInfo, Progress, Tag, MissionKey, Datas)
    ENGINE_FIELD_RANGES({"Progress", 0, 1e9})
};

} // namespace Velkor::Data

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
};

} // namespace Velkor::Data

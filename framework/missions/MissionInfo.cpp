/*
 * Checks a mission asset and registers its kind with the database. The check compares the key,
 * then searches depth-first along NextMissions for a way back to the mission it started from.
 */
#include "framework/missions/MissionInfo.h"

#include <set>

namespace Velkor::Gameplay::Missions {

namespace {
// `seen` stops the walk at missions already visited, so a loop that misses `target` still ends:
// with A -> B -> C -> B, the search from A for A returns false.
bool reaches(const MissionInfo* from, const MissionInfo* target, std::set<const MissionInfo*>& seen) {
    for (const auto& next : from->NextMissions) {
        if (next.Get() == target) return true;
        if (seen.insert(next.Get()).second && reaches(next.Get(), target, seen)) return true;
    }
    return false;
}
} // namespace

void MissionInfo::Validate(engine::AssetCheck& check) const {
    if (Key != AssetKey()) check.Problem("Key", "must equal the asset key '" + AssetKey() + "'");
    std::set<const MissionInfo*> seen;
    if (reaches(this, this, seen))
        check.Problem("NextMissions", "the chain of follow-ups comes back to itself");
}

void MissionInfo::RegisterAssetKind(engine::AssetDatabase& db) {
    db.RegisterKind<MissionInfo>("MissionInfo");
}

} // namespace Velkor::Gameplay::Missions

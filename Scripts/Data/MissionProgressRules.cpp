/*
 * Decides whether a mission's tag describes something the player currently has, and if so adds one
 * to the mission's Progress. Install hooks Detect to the mission manager's event; Detect picks a
 * rule by a word in the tag and subjectOf extracts the name and number. The counting helpers ask
 * the live storage or tanks first and fall back to the saved records.
 */
#include "Scripts/Data/MissionProgressRules.h"

#include "Scripts/Data/FishTankData.h"
#include "Scripts/Data/InventoryData.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/missions/MissionTag.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <vector>

namespace {

using Velkor::Data::FishTankData;

// The tag without its first part (and its number part, when it has one).
struct Subject {
    std::string name;
    bool hasNumber = false;
    int number = 0;
};
// Parts PlayerHas, Red, Fish, 5 give name "Red_Fish" and number 5; without the 5 the name is the
// same and hasNumber stays false, so each rule applies its own default.
Subject subjectOf(const std::string& tag) {
    auto parts = Velkor::Gameplay::Missions::Tag::Split(tag);
    Subject s;
    s.hasNumber = Velkor::Gameplay::Missions::Tag::ReadInt(parts.back(), s.number);
    const std::size_t end = parts.size() - (s.hasNumber ? 1 : 0);
    for (std::size_t i = 1; i < end; ++i)
        s.name += (i > 1 ? "_" : "") + parts[i];
    return s;
}

const InventoryItem* itemOf(const std::string& key) {
    auto* inv = Instance::Find<Inventory>();
    if (!inv) return nullptr;
    auto it = inv->references().find(key);
    return it == inv->references().end() ? nullptr : it->second;
}

// Without a live Inventory, tags cannot be resolved from the record's bare keys, so a tag count is
// 0 while a key count still sums the slots.
int64_t storageCount(const std::string& name, bool byTag) {
    if (auto* inv = Instance::Find<Inventory>())
        return byTag ? inv->GetItemCountTag(name) : inv->GetItemCountID(name);
    if (byTag) return 0;
    int64_t total = 0;
    if (auto* record = Instance::Find<Velkor::Data::InventoryData>())
        for (const auto& slot : record->Items)
            if (slot.Key == name && slot.Count > 0) total += slot.Count;
    return total;
}

// A tag match needs the live Inventory's item references; without them it is false.
bool matches(const std::string& fishKey, const std::string& name, bool byTag) {
    if (!byTag) return fishKey == name;
    const InventoryItem* item = itemOf(fishKey);
    return item && item->HasTag(name);
}

// Fry and grown fish are counted separately and per tank: 3 fry plus 2 grown do not meet a count
// of 5, nor do 3 fry in each of two tanks.
bool recordHasFish(const std::string& name, int count, bool byTag) {
    auto* record = Instance::Find<FishTankData>();
    if (!record) return false;
    for (const auto& tank : record->FishTanks) {
        int fry = 0, grown = 0;
        for (const auto& f : tank.SmallFishs)
            if (matches(f.Key, name, byTag)) ++fry;
        for (const auto& f : tank.BigFishs)
            if (matches(f, name, byTag)) ++grown;
        if (fry >= count || grown >= count) return true;
    }
    return false;
}

// A live answer is final: when it is false, the record is not consulted.
bool tankHas(const std::string& name, int count, bool byTag) {
    if (MissionProgressRules::LiveTanks)
        if (const ITankStock* live = MissionProgressRules::LiveTanks())
            return byTag ? live->HasFishTag(name, count) : live->HasFish(name, count);
    return recordHasFish(name, count, byTag);
}

} // namespace

void MissionProgressRules::Install() {
    // A second handler would add progress twice per event.
    static bool installed = false;
    if (installed) return;
    installed = true;
    Velkor::Gameplay::Missions::MissionManager::OnDetectMissionProgress.Add(
        [](Velkor::Data::MissionDataInfo& m) { Detect(m); });
}

void MissionProgressRules::Detect(Velkor::Data::MissionDataInfo& mission) {
    const std::string& tag = mission.Tag;
    auto has = [&](const char* word) { return tag.find(word) != std::string::npos; };
    bool reached = false;
    if (has("FishTank_Unlock")) {
        auto* record = Instance::Find<FishTankData>();
        const auto tanks = record ? static_cast<int>(record->FishTanks.size()) : 0;
        const Subject s = subjectOf(tag);
        // Without a number the rule asks for a second tank; with 3 it asks for three.
        reached = s.hasNumber ? tanks >= s.number : tanks > 1;
    } else if (has("PlayerHasTag") || has("PlayerHas")) {
        const bool byTag = has("PlayerHasTag");
        const Subject s = subjectOf(tag);
        const int64_t held = storageCount(s.name, byTag);
        reached = s.hasNumber ? held >= s.number : held > 0;
    } else if (has("TerpalHasTag") || has("TerpalHas")) {
        const Subject s = subjectOf(tag);
        reached = tankHas(s.name, s.hasNumber ? s.number : 1, has("TerpalHasTag"));
    } else if (has("FishTank_Upgrade")) {
        auto* record = Instance::Find<FishTankData>();
        const Subject s = subjectOf(tag);
        // One tank of at least this capacity is enough; capacities are not summed.
        const int need = s.hasNumber ? s.number : 6;
        if (record)
            reached = std::any_of(record->FishTanks.begin(), record->FishTanks.end(),
                                  [&](const auto& t) { return t.Capacity >= need; });
    }
    // The rules test a state, not a change, so each call that finds it true adds another one.
    if (reached) mission.Progress += 1;
}

#pragma once
// The scene's missions: counts game events against the active missions' tags, completes them,
// opens their follow-ups, hands their start and end action words to the game, announces them
// with toasts and pays a finished mission's reward when it is claimed. One per scene; it
// registers as "MissionManager". The game's scenes carry GameMissionManager.
//
// The active list is the MissionData record's own CurrentMissions (Missions() reads it), so
// every save of the record, the game's periodic save included, carries the counts made since.
// Before Start binds the record the manager works on a list of its own.
//
// Tag matching (RegisterEvent): a tag whose last "_" part reads as an integer N matches an
// event key whose last part reads as an integer M >= N and that contains the rest of the tag;
// any other tag matches an event key that contains it. Both ignore letter case; an empty tag
// matches every event. One event counts 1, whatever number it carries.
//
// Choices for data the definitions do not cover:
// - A saved entry whose key no definition has (an older save, a cloud copy of another version)
//   stays in the list exactly as saved, so it is written back unchanged, but is never counted,
//   completed or announced; it is logged once per start.
// - ClaimMission pays only an active mission at its target; a second press pays nothing.
// - Follow-up chains are walked with a guard, so a chain that loops cannot hang the start.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/data/MissionData.h"
#include "framework/missions/MissionInfo.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Velkor::Gameplay::Missions {

class MissionManager : public engine::Component {
    ENGINE_TYPE(MissionManager)

public:
    // Editor data.
    std::vector<engine::AssetRef<MissionInfo>> DefaultMissions;
    std::vector<engine::AssetRef<MissionInfo>> MissionRefereces; // every mission that can become active

    std::map<std::string, const MissionInfo*> References;
    float StartTime = 0;
    Velkor::Data::MissionData* Data = nullptr; // owned by the record set for the whole run

    // Seconds after creation during which no toast shows.
    static constexpr float QUIET_SECONDS = 5.f;

    static inline engine::Event<> OnMissionUpdated;
    static inline engine::Event<const std::string&> OnMissionAction;
    static inline engine::Event<const MissionInfo&> OnMissionCompleted;
    static inline engine::Event<const MissionInfo&> OnMissionNew;
    static inline engine::Event<const std::string&> OnEventRegistered;
    static inline engine::Event<Velkor::Data::MissionDataInfo&> OnDetectMissionProgress;
    // Pays a claimed reward; the game sets it at start-up.
    static inline std::function<void(int)> AddMoney;

    // The active missions, finished but unclaimed ones included, in the order they became active.
    std::vector<Velkor::Data::MissionDataInfo>& Missions();

    void Awake() override;
    void Start() override;

    void RegisterEvent(const std::string& EventKey);
    void AddMission(const MissionInfo* info, int Progress, std::vector<std::string> Datas, bool Update);
    void RemoveMission(const MissionInfo* info, bool Update);
    // ClaimBtn: where the coin burst starts; none, no burst. True when the reward was paid.
    bool ClaimMission(const MissionInfo* info, engine::Transform* ClaimBtn = nullptr);
    const MissionInfo* GetInfo(const std::string& key) const;
    bool IsMainMission(const std::string& key) const;
    std::vector<std::string> GetMissionData(const std::string& missionKey);
    void SaveMissionData(const std::string& missionKey, const std::string& data, bool singleData);
    void SaveMissionData(const std::string& missionKey, const std::string& data);

    bool IsClaimed(const std::string& key) const;
    // The active entry of a key, or null.
    Velkor::Data::MissionDataInfo* Find(const std::string& key);

    // The tag-matching rule on its own.
    static bool TagMatches(const std::string& tag, const std::string& eventKey);

private:
    void DetectNewMission(const MissionInfo* info, std::set<const MissionInfo*>& seen);
    void AutoDetectMissionProgress(Velkor::Data::MissionDataInfo& mission);
    void onMissionNew(const MissionInfo& mission, int progress);
    void onMissionCompleted(const MissionInfo& mission);
    void save();
    bool quiet() const;

    std::vector<Velkor::Data::MissionDataInfo> local_;
    std::vector<std::string> localClaimed_;
};

} // namespace Velkor::Gameplay::Missions

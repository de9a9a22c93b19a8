/*
 * Keeps the list of active missions and takes a mission from added, through counted events, to
 * claimed. Awake builds the key lookup and registers the manager; Start then binds the saved
 * record and passes its known entries through AddMission, so it relies on that lookup.
 * RegisterEvent raises progress and opens follow-ups, while ClaimMission pays, removes the entry
 * and records the key as claimed. The events and the AddMoney hook are static, so they are shared
 * by all managers and outlive a scene.
 */
#include "framework/missions/MissionManager.h"
#include "framework/missions/MissionTag.h"

#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/ui/GameNotif.h"
#include "framework/ui/ParticleBurst.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Velkor::Gameplay::Missions {

using Velkor::Data::MissionDataInfo;

namespace {

// Works byte by byte. The cast to unsigned char matters: tolower is undefined for the negative
// values a plain char can hold.
std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// Tag "Fishing_Lele_3" gives n = 3 and text "Fishing_Lele": key "Fishing_Lele_5" matches (5 >= 3),
// "Fishing_Lele_2" does not, and neither does "Fishing_Lele", which has no number at its end. A
// tag that is only a number leaves an empty text, so the number alone decides.
bool MissionManager::TagMatches(const std::string& tag, const std::string& eventKey) {
    auto parts = Tag::Split(tag);
    int n = 0;
    if (Tag::ReadInt(parts.back(), n)) {
        parts.pop_back();
        std::string text;
        for (std::size_t i = 0; i < parts.size(); ++i)
            text += (i ? "_" : "") + parts[i];
        int m = 0;
        if (!Tag::ReadInt(Tag::Split(eventKey).back(), m)) return false;
        return m >= n && lower(eventKey).find(lower(text)) != std::string::npos;
    }
    return lower(eventKey).find(lower(tag)) != std::string::npos;
}

// Which list this is changes once Start sets Data. References into it, and pointers from Find, are
// invalid after the vector grows or is replaced, so fetch them again after adding or removing a
// mission.
std::vector<MissionDataInfo>& MissionManager::Missions() {
    return Data ? Data->CurrentMissions : local_;
}

bool MissionManager::IsClaimed(const std::string& key) const {
    const auto& claimed = Data ? Data->ClaimedMissions : localClaimed_;
    return std::find(claimed.begin(), claimed.end(), key) != claimed.end();
}

MissionDataInfo* MissionManager::Find(const std::string& key) {
    for (auto& m : Missions())
        if (m.MissionKey == key) return &m;
    return nullptr;
}

// StartTime opens the quiet period that holds back toasts. When two listed definitions share a
// key, the later one replaces the earlier in References.
void MissionManager::Awake() {
    StartTime = engine::Time::realtimeSinceStartup();
    for (const auto& ref : MissionRefereces)
        if (ref) References[ref->Key] = ref.Get();
    Instance::Set<MissionManager>(this);
}

void MissionManager::Start() {
    Data = Instance::Find<Velkor::Data::MissionData>();
    if (!Data) engine::Log::Error("MissionManager: no MissionData record; missions are not saved");
    // The saved list is taken out and rebuilt because AddMission leaves a key that is already
    // listed alone: entries left in place would get neither detection nor their new-mission
    // events. The clear gives the moved-from vector a known empty state.
    std::vector<MissionDataInfo> saved = std::move(Missions());
    Missions().clear();
    for (auto& entry : saved) {
        const MissionInfo* info = GetInfo(entry.MissionKey);
        if (!info) {
            engine::Log::Warning("MissionManager: saved mission '" + entry.MissionKey +
                                 "' has no definition; kept as saved and not counted");
            Missions().push_back(std::move(entry));
            continue;
        }
        if (Find(entry.MissionKey)) continue; // a duplicate entry in the save: the first one counts
        AddMission(info, entry.Progress, std::move(entry.Datas), true);
    }
    // Defaults come after the saved entries, so a default that is already active keeps its entry
    // and is not started again at 0.
    for (const auto& m : DefaultMissions)
        if (m) AddMission(m.Get(), 0, {}, true);
    // A claimed default is not added again, so its chain is followed to the missions that come
    // next. One `seen` set serves all defaults, and a mission shared by two chains is handled
    // once.
    std::set<const MissionInfo*> seen;
    for (const auto& m : DefaultMissions)
        if (m) DetectNewMission(m.Get(), seen);
}

const MissionInfo* MissionManager::GetInfo(const std::string& key) const {
    auto it = References.find(key);
    return it == References.end() ? nullptr : it->second;
}

bool MissionManager::IsMainMission(const std::string& key) const {
    const MissionInfo* info = GetInfo(key);
    return info && info->Type == MissionType::Main;
}

// Opens the first unclaimed mission on each branch and goes no further: with A and B claimed and C
// not, the chain A -> B -> C adds C.
void MissionManager::DetectNewMission(const MissionInfo* info, std::set<const MissionInfo*>& seen) {
    if (!info || !seen.insert(info).second) return;
    if (!IsClaimed(info->Key)) {
        AddMission(info, 0, {}, true);
        return;
    }
    for (const auto& next : info->NextMissions)
        DetectNewMission(next.Get(), seen);
}

// Null and claimed missions are ignored. A key that is already active keeps its entry, and
// Progress and Datas are dropped, but the update event and the save still happen.
void MissionManager::AddMission(const MissionInfo* info, int Progress, std::vector<std::string> Datas,
                                bool Update) {
    if (!info || IsClaimed(info->Key)) return;
    if (!GetInfo(info->Key)) References[info->Key] = info; // a mission given directly, not listed
    if (!Find(info->Key)) {
        MissionDataInfo entry;
        entry.Progress = Progress;
        entry.MissionKey = info->Key;
        entry.Tag = info->EventTags;
        entry.Datas = std::move(Datas);
        if (info->DetectOlderEvents) {
            // The entry is not in the list yet, so detection works on this local object and Find
            // does not return it to listeners.
            AutoDetectMissionProgress(entry);
            if (entry.Progress >= info->TargetEventCount) {
                // Reached before it came: completed now, with its line like any other completion.
                engine::Transcript::Write("mission-completed " + info->Key);
                onMissionCompleted(*info);
                for (const auto& next : info->NextMissions)
                    AddMission(next.Get(), 0, {}, true);
            }
        }
        // Read after detection, so the transcript line shows the detected count, not the one
        // passed in.
        const int shown = entry.Progress;
        Missions().push_back(std::move(entry));
        engine::Transcript::Write("mission-new " + info->Key + " " + std::to_string(shown) + "/" +
                                  std::to_string(info->TargetEventCount));
        onMissionNew(*info, Progress);
    }
    if (Update) OnMissionUpdated.Invoke();
    save();
}

// Listeners receive the entry by reference and may raise its Progress directly. A mission already
// at its target is not offered to them.
void MissionManager::AutoDetectMissionProgress(MissionDataInfo& mission) {
    const MissionInfo* info = GetInfo(mission.MissionKey);
    if (info && mission.Progress < info->TargetEventCount) OnDetectMissionProgress.Invoke(mission);
}

// Exactly QUIET_SECONDS still counts as quiet: 5.0 is quiet, 5.1 is not. Only toasts depend on
// this; actions and events go out regardless.
bool MissionManager::quiet() const {
    return !(engine::Time::realtimeSinceStartup() - StartTime > QUIET_SECONDS);
}

void MissionManager::onMissionNew(const MissionInfo& mission, int progress) {
    // Start actions and OnMissionNew are for missions with something left to do; one handed over
    // at its target skips both.
    if (progress < mission.TargetEventCount) {
        for (const auto& action : mission.StartActions)
            OnMissionAction.Invoke(action);
        OnMissionNew.Invoke(mission);
    }
    if (!quiet())
        Velkor::UI::GameNotif::Push("Misi Baru : " + mission.Title)
            ->Icon(mission.Icon)
            .Duration(3)
            .Delay(2)
            .Sound("Mission_New");
}

// Called when a target is reached and again by ClaimMission, so end actions and listeners run at
// both moments.
void MissionManager::onMissionCompleted(const MissionInfo& mission) {
    for (const auto& action : mission.EndActions)
        OnMissionAction.Invoke(action);
    OnMissionCompleted.Invoke(mission);
    save();
    if (!quiet())
        Velkor::UI::GameNotif::Push("Misi Selesai : " + mission.Title)
            ->Icon(mission.Icon)
            .Duration(2)
            .Delay(0)
            .Sound("Mission_Completed");
}

void MissionManager::RegisterEvent(const std::string& EventKey) {
    bool changed = false;
    // By index, the length read again each step: follow-ups opened by this event are visited too.
    for (std::size_t i = 0; i < Missions().size(); ++i) {
        // A copy, because the listeners and AddMission called below can change the list and
        // invalidate a reference into it. For the same reason the entry is indexed afresh on each
        // use.
        const std::string key = Missions()[i].MissionKey;
        const MissionInfo* info = GetInfo(key);
        if (!info || Missions()[i].Progress >= info->TargetEventCount) continue;
        if (!TagMatches(Missions()[i].Tag, EventKey)) continue;
        const int progress = ++Missions()[i].Progress;
        changed = true;
        engine::Transcript::Write("mission-progress " + key + " " + std::to_string(progress) + "/" +
                                  std::to_string(info->TargetEventCount) + " by " + EventKey);
        // Equality is enough: finished entries were skipped above and an event adds exactly 1, so
        // with a target of 3 only the step from 2 to 3 completes the mission.
        if (progress == info->TargetEventCount) {
            engine::Transcript::Write("mission-completed " + key);
            onMissionCompleted(*info);
            // Update is false here so that listeners get one OnMissionUpdated after the loop,
            // however many missions changed.
            for (const auto& next : info->NextMissions)
                AddMission(next.Get(), 0, {}, false);
        }
    }
    if (changed) OnMissionUpdated.Invoke();
    OnEventRegistered.Invoke(EventKey);
}

// Keeps the order of the remaining entries and does not save; ClaimMission saves afterwards.
void MissionManager::RemoveMission(const MissionInfo* info, bool Update) {
    if (!info) return;
    std::vector<MissionDataInfo> kept;
    for (auto& m : Missions())
        if (m.MissionKey != info->Key) kept.push_back(std::move(m));
    Missions() = std::move(kept);
    if (Update) OnMissionUpdated.Invoke();
}

bool MissionManager::ClaimMission(const MissionInfo* info, engine::Transform* ClaimBtn) {
    if (!info) return false;
    // This pointer is for the check only; RemoveMission below replaces the list it points into.
    const MissionDataInfo* entry = Find(info->Key);
    if (!entry || IsClaimed(info->Key) || entry->Progress < info->TargetEventCount) {
        engine::Log::Warning("MissionManager: '" + info->Key + "' is not a finished mission; nothing paid");
        return false;
    }
    if (AddMoney)
        AddMoney(info->MoneyReward);
    else
        engine::Log::Error("MissionManager: no AddMoney hook; the reward of '" + info->Key + "' is not paid");
    // Without the hook (a map started on its own, without the boot scene) nothing was paid.
    engine::Transcript::Write("mission-claimed " + info->Key + " reward " +
                              (AddMoney ? std::to_string(info->MoneyReward)
                                        : "0 (not paid: " + std::to_string(info->MoneyReward) + ")"));
    if (ClaimBtn)
        if (auto* burst = Instance::Find<Velkor::UI::ParticleBurst>())
            burst->ShowMoneyBurst(ClaimBtn->position(), 50, 10);
    // The entry goes first, so completion listeners see the list without it, and passing false
    // leaves the update event to the single call after them. The key then joins the claimed list,
    // and the last save writes it.
    RemoveMission(info, false);
    onMissionCompleted(*info);
    OnMissionUpdated.Invoke();
    auto& claimed = Data ? Data->ClaimedMissions : localClaimed_;
    if (std::find(claimed.begin(), claimed.end(), info->Key) == claimed.end()) claimed.push_back(info->Key);
    save();
    return true;
}

// Returns a copy, so changes go through SaveMissionData. An unknown key and a mission without data
// both give an empty list.
std::vector<std::string> MissionManager::GetMissionData(const std::string& missionKey) {
    if (auto* m = Find(missionKey)) return m->Datas;
    return {};
}

// With singleData, a string already stored is not added twice, though the save still runs. An
// unknown key does nothing.
void MissionManager::SaveMissionData(const std::string& missionKey, const std::string& data,
                                     bool singleData) {
    MissionDataInfo* m = Find(missionKey);
    if (!m) return;
    if (!singleData || std::find(m->Datas.begin(), m->Datas.end(), data) == m->Datas.end())
        m->Datas.push_back(data);
    save();
}

// Appends without looking for duplicates, to every entry that has the key.
void MissionManager::SaveMissionData(const std::string& missionKey, const std::string& data) {
    for (auto& m : Missions())
        if (m.MissionKey == missionKey) {
            m.Datas.push_back(data);
            save();
        }
}

// Without a record this does nothing, and the missions last only as long as this manager.
void MissionManager::save() {
    if (Data) Data->Save();
}

} // namespace Velkor::Gameplay::Missions

/*
 * Remembers which of the mission events that somebody asked about have happened, in memory and in
 * the saved record. Names wait in targetEvents until takeQueued() moves them to detectableEvents,
 * and a registered key counts only if it is found there. Keys heard before the record is loaded
 * stay in DetectedEvents, and restoreSaved() merges the two lists later. The object is kept across
 * map changes, and its lists with it.
 */
#include "Scripts/NPC/MissionEventListener.h"

#include "Scripts/Data/OtherData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <algorithm>

namespace {
bool holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
} // namespace

void MissionEventListener::ListenEvent(const std::string& eventName) {
    targetEvents.push_back(eventName);
}

void MissionEventListener::ListenEvents(const std::vector<std::string>& events) {
    for (const std::string& e : events)
        ListenEvent(e);
}

// Returns a reference to the live list, so a caller sees later events too. Without a listener it
// refers to a static empty list, and the warning is logged only once.
const std::vector<std::string>& MissionEventListener::Heard() {
    static const std::vector<std::string> none;
    if (auto* listener = Instance::Find<MissionEventListener>()) return listener->DetectedEvents;
    static bool logged = false;
    if (!logged) {
        logged = true;
        engine::Log::Warning("MissionEventListener: none in this run; progress tests see no events");
    }
    return none;
}

void MissionEventListener::Awake() {
    if (auto* existing = Instance::Find<MissionEventListener>(); existing && existing != this) {
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    Instance::Set(this);
    transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());
    // Taken before subscribing, so names queued earlier already count when the first event comes
    // in.
    takeQueued();
    Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Add(
        this, [this](const std::string& key) { OnEventRegistered(key); });
    // The givers of a map loaded later queue their names during its creation calls.
    world().sceneLoaded.Add(this, [this](engine::Scene*) { takeQueued(); });
}

void MissionEventListener::Start() {
    if (duplicate_) return;
    takeQueued();
    restoreSaved();
}

void MissionEventListener::Update() {
    if (duplicate_) return;
    if (!targetEvents.empty()) takeQueued();
    if (!restored_) restoreSaved();
}

// Drops repeats: A, B, A in the queue adds A and B once each.
void MissionEventListener::takeQueued() {
    for (const std::string& name : targetEvents)
        if (!holds(detectableEvents, name)) detectableEvents.push_back(name);
    targetEvents.clear();
}

void MissionEventListener::restoreSaved() {
    auto* data = Instance::Find<Velkor::Data::OtherData>();
    if (!data || !data->Loaded()) return; // the records load behind the splash
    // Set once the record is there, which ends the retries from Update.
    restored_ = true;
    for (const std::string& name : data->DetectedEvents)
        if (!holds(DetectedEvents, name)) DetectedEvents.push_back(name);
    // The merge goes both ways. With A and B saved and B and C heard, memory becomes B, C, A, and
    // C is added to the record, which is then saved once.
    bool added = false; // heard before the records were read
    for (const std::string& name : DetectedEvents)
        if (!holds(data->DetectedEvents, name)) {
            data->DetectedEvents.push_back(name);
            added = true;
        }
    if (added) data->Save();
}

void MissionEventListener::OnEventRegistered(const std::string& key) {
    // Keys nobody asked for and keys already heard are dropped, so each event is stored once.
    if (!holds(detectableEvents, key) || holds(DetectedEvents, key)) return;
    DetectedEvents.push_back(key);
    auto* data = Instance::Find<Velkor::Data::OtherData>();
    // If the record is not loaded yet, the key stays in memory and restoreSaved() writes it later.
    if (data && data->Loaded() && !holds(data->DetectedEvents, key)) {
        data->DetectedEvents.push_back(key);
        data->Save();
    }
}

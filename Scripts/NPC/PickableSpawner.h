#pragma once
// The map's hidden groups of pickables ("Spawn_<group>" shows one): a mission action or a
// villager asks for a group, and the spawner shows it, at most one group a frame, after
// removing the quest objects the player may no longer hold (by units, per item kind, in child
// order). One per map, registered as "PickableSpawner".
//
// Carry-over: when the map ends, every shown group that still holds pickables is sent as the
// cross-scene message "Spawn_<group>" whose value lists the names of the pickables left, so the
// next load of this map shows just those. A spawner takes only the messages of its own groups;
// those of other maps wait for their map.
//
// Transcript: "spawn-group KEY N" (N pickables shown) and "spawn-dropped KEY".
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class PickableSpawner : public engine::Component {
    ENGINE_TYPE(PickableSpawner)

public:
    struct SpawnInfo {
        std::string Key;
        engine::Handle<engine::GameObject> SpawnObject;
    };

    std::vector<SpawnInfo> Spawns;
    std::map<std::string, engine::Handle<engine::GameObject>> SpawnRefs;
    std::deque<std::string> SpawnQueue;

    static constexpr const char* MessagePrefix = "Spawn_";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Spawn(const std::string& Key);
    // Whether a group has been shown in this scene.
    bool Shown(const std::string& Key) const;

private:
    void show(const std::string& key, engine::GameObject* group);
    // Names of the pickables a carried group still holds, by group.
    std::map<std::string, std::vector<std::string>> carried_;
};

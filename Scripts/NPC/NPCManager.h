#pragma once
// Times the fish thief's visits on the pond map. Once OtherData.CanSpawnKidStealer is set (by
// "Enable_KidStealer", which KidStealerListener hears on any map), a countdown of SpawnTime
// seconds runs; at 0 a spawn attempt makes a thief at SpawnPoint when a tank holds fry and no
// thief is about (next visit in StealerSpawnRate minutes), else retries 20 s later. While a
// mission waiting for "Kid_Stealer_Catch" is unfinished the countdown runs ten times as fast.
// The countdown travels to the next map as the cross-scene message "StealerTime".
//
// StealerSpawnRate on the pond map: 4 to 9 minutes, so a thief shows up a few times an hour of
// play: often enough to be noticed, rarely enough not to pester.
//
// Transcript: "thief-spawn", "thief-retry" (no tank with fry), "thief-busy" (one is about).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Velkor::Data {
class OtherData;
}
namespace Velkor::Gameplay::Missions {
class MissionManager;
}
class KidStealer;

class NPCManager : public engine::Component {
    ENGINE_TYPE(NPCManager)

public:
    static constexpr const char* CatchEvent = "Kid_Stealer_Catch";
    static constexpr const char* TimeMessage = "StealerTime";
    static constexpr float RetrySeconds = 20.f;
    static constexpr float ResetSeconds = 10.f;
    static constexpr float MissionCheckSeconds = 10.f;

    engine::Template StealerPrefab;
    engine::Handle<engine::Transform> StealerParent;
    engine::Handle<engine::Transform> SpawnPoint;
    engine::Vector2 StealerSpawnRate{4, 9};
    float SpawnTime = 100;
    Velkor::Data::OtherData* otherData = nullptr; // owned by the record set for the whole run
    float MissionCheck = 0;
    engine::Handle<Velkor::Gameplay::Missions::MissionManager> mission;
    float SpawnMultiplier = 1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SpawnKidStealer();
    void ResetKidSpawn() { SpawnTime = ResetSeconds; }
    // The multiplier the mission check sets: 10 while a catch mission is unfinished.
    float CatchMultiplier();
    // The thief present under StealerParent, or null.
    KidStealer* Stealer() const;

private:
    bool started_ = false;
};

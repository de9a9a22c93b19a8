/*
 * Counts down to the next thief and spawns it under StealerParent, one at a time. Update lowers
 * SpawnTime, faster while a catch mission is open, and SpawnKidStealer sets the next wait.
 * OnDestroy hands the remaining time to the next scene, where Start picks it up in place of a
 * fresh random wait.
 */
#include "Scripts/NPC/NPCManager.h"

#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/NPC/KidStealer.h"
#include "Scripts/NPC/KidStealerListener.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionInfo.h"
#include "framework/missions/MissionManager.h"

using Rivadan::Gameplay::CrossSceneMessage;
using Velkor::Gameplay::Missions::MissionManager;

void NPCManager::Awake() {
    Instance::Set(this);
}

void NPCManager::Start() {
    otherData = Instance::Find<Velkor::Data::OtherData>();
    mission = Instance::Find<MissionManager>();
    // The rates are minutes and SpawnTime is seconds. The first wait may be half the minimum:
    // rates of 4 and 10 give 120 to 600 s.
    SpawnTime = engine::Random::Range(StealerSpawnRate.x / 2.f, StealerSpawnRate.y) * 60.f;
    if (auto* messages = Instance::Find<CrossSceneMessage>())
        if (const float* carried = messages->GetMessageAs<float>(TimeMessage)) SpawnTime = *carried;
    started_ = true;
}

void NPCManager::Update() {
    if (!started_) return;
    if (KidStealerListener::TakeVisit()) SpawnKidStealer();
    // At a multiplier of 10, a wait of 300 s is over in 30 s.
    SpawnTime -= engine::Time::deltaTime() * SpawnMultiplier;
    if (SpawnTime <= 0) SpawnKidStealer();
    MissionCheck += engine::Time::deltaTime();
    if (MissionCheck >= MissionCheckSeconds) {
        MissionCheck = 0;
        SpawnMultiplier = CatchMultiplier();
    }
}

void NPCManager::OnDestroy() {
    if (auto* messages = Instance::Find<CrossSceneMessage>()) messages->Send(TimeMessage, SpawnTime);
}

// One unfinished catch mission is enough for the tenfold speed; more of them add nothing.
float NPCManager::CatchMultiplier() {
    MissionManager* mm = mission.Get();
    if (!mm) return 1.f;
    for (const auto& entry : mm->Missions()) {
        if (entry.Tag != CatchEvent) continue;
        const auto* info = mm->GetInfo(entry.MissionKey);
        if (!info) continue; // a saved entry of a mission this build does not know
        if (entry.Progress < info->TargetEventCount) return 10.f;
    }
    return 1.f;
}

KidStealer* NPCManager::Stealer() const {
    engine::Transform* parent = StealerParent.Get();
    if (!parent) return nullptr;
    // A thief that is already gone is passed over, so it does not hold back the next one.
    for (engine::Transform* c : parent->children())
        if (auto* k = c->gameObject()->GetComponent<KidStealer>(); k && !k->Gone()) return k;
    return nullptr;
}

void NPCManager::SpawnKidStealer() {
    // SpawnTime stays as it is here, so once it has run out, Update asks again each frame until
    // spawning is allowed.
    if (!otherData || !otherData->CanSpawnKidStealer) return;
    const bool fry = !KidStealer::Candidates().empty();
    // With no candidates, or a thief still present, a short retry replaces the full wait.
    if (!fry || Stealer()) {
        engine::Transcript::Write(fry ? "thief-busy" : "thief-retry");
        SpawnTime = RetrySeconds;
        return;
    }
    engine::Transform* at = SpawnPoint.Get();
    if (!at || !StealerPrefab) {
        engine::Log::Error("NPCManager: no spawn point or thief template; no thief comes");
        SpawnTime = RetrySeconds;
        return;
    }
    SpawnTime = engine::Random::Range(StealerSpawnRate.x, StealerSpawnRate.y) * 60.f;
    engine::Transcript::Write("thief-spawn next " + std::to_string(static_cast<int>(SpawnTime)));
    engine::Instantiate(StealerPrefab, at->position(), at->rotation(), StealerParent.Get());
}

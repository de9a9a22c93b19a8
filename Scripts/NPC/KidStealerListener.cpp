/*
 * Turns one mission word into a saved flag and a single visit request. When the word comes,
 * apply() saves at once if the record is loaded; otherwise pending_ makes Update try again each
 * frame. The request does not wait for that save.
 */
#include "Scripts/NPC/KidStealerListener.h"

#include "Scripts/Data/OtherData.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

void KidStealerListener::Awake() {
    if (auto* existing = Instance::Find<KidStealerListener>(); existing && existing != this) {
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    Instance::Set(this);
    // The flag is static and could outlast an earlier listener, so a new one clears it.
    visitAsked_ = false;
    transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());
    Velkor::Gameplay::Missions::MissionManager::OnMissionAction.Add(this, [this](const std::string& word) {
        if (word != EnableWord) return;
        engine::Transcript::Write("thief-enabled");
        pending_ = true;
        visitAsked_ = true;
        apply();
    });
}

void KidStealerListener::Update() {
    if (!duplicate_ && pending_) apply();
}

void KidStealerListener::apply() {
    auto* data = Instance::Find<Velkor::Data::OtherData>();
    if (!data || !data->Loaded()) return;
    // Cleared before the next test, so the retries also end when the flag was already saved.
    pending_ = false;
    if (data->CanSpawnKidStealer) return;
    data->CanSpawnKidStealer = true;
    data->Save();
}

// Reading clears the request: a second call gives false until the word is heard again.
bool KidStealerListener::TakeVisit() {
    const bool asked = visitAsked_;
    visitAsked_ = false;
    return asked;
}

#pragma once
// The pond map's one source of fishers: one appears at the spawn point at random intervals
// (shorter the more ponds there are) while some site has room, that is while its queue and
// its taken seats leave a seat free. Also gives the leave point and the bite timing.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace engine {
class Transform;
}
class Fisher;
class Loket;

class FisherManager : public engine::Component {
    ENGINE_TYPE(FisherManager)

public:
    engine::Handle<engine::Transform> FisherParent;
    engine::Handle<engine::Transform> FisherSpawnPoint;
    // Builds an object with a NavMeshAgent and a Fisher.
    engine::Template FisherPrefab;
    // The looks; a name containing "Female" marks a female look.
    std::vector<engine::Template> FisherSkins;
    engine::Handle<engine::Transform> FisherLeavePoint;
    engine::Vector2 RespawnRate{30.f, 60.f};
    engine::Vector2 FishCatchRate{10.f, 30.f};
    float RespawnTime = 5.f;
    int Spawned = 0;

    void Awake() override;
    void Update() override;

    Fisher* Spawn();
    // Whether the site's queue plus taken seats leave a seat of its pond free.
    bool HasRoom(int site) const;
    // A site with room, uniformly at random; -1 when none has room.
    int PickSiteWithRoom() const;
    Loket* LoketOf(int site) const;
};

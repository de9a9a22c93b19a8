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
class Camera;
class Transform;
} // namespace engine
class Fisher;
class FoodItem;
class Loket;

class FisherManager : public engine::Component {
    ENGINE_TYPE(FisherManager)

public:
    // The map's camera, which the fishers' labels face.
    engine::Handle<engine::Camera> Cam;
    engine::Handle<engine::Transform> FisherParent;
    engine::Handle<engine::Transform> FisherSpawnPoint;
    // Builds an object with a NavMeshAgent and a Fisher.
    engine::Template FisherPrefab;
    // The looks; a name containing "Female" marks a female look.
    std::vector<engine::Template> FisherSkins;
    // The speech bubble of a food wish: its first child shows the food's icon.
    engine::Template FoodRequestBubble;
    engine::Handle<engine::Transform> FisherLeavePoint;
    engine::Vector2 RespawnRate{30.f, 60.f};
    engine::Vector2 FishCatchRate{10.f, 30.f};
    float FisherFoodRequestPercentage = 0.2f;
    // The foods a fisher may wish for: the storage's requestable foods, in its list order.
    std::vector<const FoodItem*> Foods;
    float RespawnTime = 5.f;
    int Spawned = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Fills Foods from the storage's reference list.
    void BuildFoods();
    // A new fisher at the spawn point with its food wish; none (logged once) without a food to
    // wish for or a fisher template.
    Fisher* Spawn();
    // Whether the site's queue plus taken seats leave a seat of its pond free.
    bool HasRoom(int site) const;
    // A site with room, uniformly at random; -1 when none has room.
    int PickSiteWithRoom() const;
    Loket* LoketOf(int site) const;

private:
    bool toldNoFoods_ = false;
};

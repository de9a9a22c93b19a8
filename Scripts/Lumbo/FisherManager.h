#pragma once
// The pond map's one source of fishers: one appears at the spawn point at random intervals
// (shorter the more ponds there are) while some site has room, that is while its queue and
// its taken seats leave a seat free. Also gives the leave point and the bite timing.
//
// Fishers are never saved, but they outlive a map change: when the spawner is disabled (the
// pond map is left) the fishers queueing, walking to a seat or fishing go into the in-memory
// message "Fishers", and the next start of the map rebuilds them from it (after the registry
// has rebuilt the ponds and their seats). A carried seat the ponds no longer have, a seat
// someone else holds by then or a site the map lacks is logged and that fisher is not made.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "framework/skin/NPCSkinController.h"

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
    // A fisher walking to its seat or fishing, as carried across a map change.
    struct FisherSitInfo {
        int ProfileIdx = 0;
        NPCSkinController::NPCProfile Profile;
        int LumboIdx = 0;
        engine::Vector2Int SitPos{0, 0};
        bool IsFishing = true;
        engine::Vector3 Position;
    };
    // A fisher in a booth's queue; QueueIdx 0 is the front.
    struct FisherQueueInfo {
        int ProfileIdx = 0;
        NPCSkinController::NPCProfile Profile;
        int LumboIdx = 0;
        int QueueIdx = 0;
        engine::Vector3 Position;
    };
    struct FisherInfo {
        std::vector<FisherSitInfo> sitInfo;
        std::vector<FisherQueueInfo> queueInfo;
        float RespawnTime = 0.f;
    };
    static constexpr const char* MESSAGE_KEY = "Fishers";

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
    void OnDisable() override;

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

    // The fishers worth carrying, as "Fishers" holds them: seated and entering ones in child
    // order, then each booth's queue from the front.
    FisherInfo CollectFishers() const;
    // Rebuilds carried fishers on the current ponds; returns how many were made.
    int RestoreFishers(const FisherInfo& info);

private:
    engine::Routine IStart();
    void restoreFromMessage();
    // From the map's start until the carried fishers are rebuilt: leaving again meanwhile keeps
    // the message as it was instead of replacing it with an empty ground.
    bool restorePending_ = false;
    bool toldNoFoods_ = false;
};

#pragma once
// Places the gift boxes of one map at the children of SpawnPoints. On the map's first load in a
// run it lays the saved number of boxes left today at random points; on a later load within the
// run it puts the boxes back where they lay (the message "GiftSpawn" + map index) and tops them
// up to the map's maximum. The first day change heard starts a new day for all three maps: the
// saved counts go back to 2, 5 and 8 and this map is topped up. A saved count is never trusted
// beyond the map's maximum or its spawn points. Transcript: "gift-spawn MAP COUNT", "gift-day DAY".
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

namespace Velkor::Data {
class EndYearPassData;
}
namespace Rivadan::Gameplay {
class CrossSceneMessage;
}
class DayNightSystem;
class GiftBox;

class GiftBoxSpawner : public engine::Component {
    ENGINE_TYPE(GiftBoxSpawner)

public:
    static constexpr int LumboMaxGiftCount = 2;
    static constexpr int KampungMaxGiftCount = 5;
    static constexpr int KotaMaxGiftCount = 8;
    static int MaxGiftCount(int mapIdx);

    std::vector<engine::Template> GiftPrefabs;
    engine::Handle<engine::Transform> SpawnPoints;
    engine::Handle<engine::Transform> GiftBtn;
    std::string GiftIcon = "Icon_Kado";
    int MapIdx = 0;
    engine::Handle<DayNightSystem> DNS;
    Velkor::Data::EndYearPassData* Data = nullptr;
    engine::Handle<Rivadan::Gameplay::CrossSceneMessage> MSG;
    std::vector<engine::Handle<GiftBox>> Gifts;

    void Start() override;
    void OnDisable() override;

    void PickupGift(GiftBox* box);
    void SyncDay(int day);
    void SyncGiftCount();
    // The saved count of boxes left on this map.
    int& SavedCount();
    std::string MessageKey() const { return "GiftSpawn" + std::to_string(MapIdx); }
    // Boxes still lying here.
    int Count() const;

private:
    engine::Routine IStart();
    std::vector<int> shuffled(std::vector<int> indexes) const;
    void spawnAt(int point);
    void dropGone();
    engine::Subscription daySub_;
    // Its own stream, so laying boxes moves none of the game's other draws.
    mutable engine::Rng rng_;
    bool started_ = false;
};

/*
 * Places gift boxes on a map's spawn points and keeps their number in step with the saved record.
 * IStart restores the boxes, either at the places carried from an earlier visit or at random ones
 * up to the saved count, and then listens for new days. A new day refills the map through
 * SyncGiftCount, a pickup lowers the saved count, and OnDisable sends the places still taken to
 * the next visit. A box is a child of its spawn point, so the parent's sibling index tells which
 * place it holds.
 */
#include "Scripts/EndYearPass/GiftBoxSpawner.h"

#include "Scripts/Data/EndYearPassData.h"
#include "Scripts/EndYearPass/EndYearPassManager.h"
#include "Scripts/EndYearPass/GiftBox.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/Gameplay/OwnStream.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <utility>

using Rivadan::Gameplay::CrossSceneMessage;

// Any index other than 0 and 1 counts as the third map; SavedCount splits the maps the same way,
// and the two must stay in step.
int GiftBoxSpawner::MaxGiftCount(int mapIdx) {
    if (mapIdx == 0) return LumboMaxGiftCount;
    if (mapIdx == 1) return KampungMaxGiftCount;
    return KotaMaxGiftCount;
}

// Returns a reference into the record so PickupGift can assign through it. Data must not be null.
int& GiftBoxSpawner::SavedCount() {
    if (MapIdx == 0) return Data->LumboGiftCount;
    if (MapIdx == 1) return Data->KampungGiftCount;
    return Data->KotaGiftCount;
}

int GiftBoxSpawner::Count() const {
    return static_cast<int>(std::count_if(Gifts.begin(), Gifts.end(), [](const auto& g) { return bool(g); }));
}

void GiftBoxSpawner::Start() {
    // Must be set before the coroutine starts, since IStart shuffles with it. Adding the map index
    // gives each map its own stream.
    rng_ = OwnStream(0x61F7 + static_cast<uint64_t>(MapIdx));
    StartCoroutine(IStart());
}

std::vector<int> GiftBoxSpawner::shuffled(std::vector<int> indexes) const {
    // Each index gets a random key and they are sorted by it.
    std::vector<std::pair<float, int>> keyed;
    for (int i : indexes)
        keyed.emplace_back(rng_.Value(), i);
    // Compares the keys alone, so equal keys keep their order. Indexes {0, 1, 2} with keys 0.7,
    // 0.1 and 0.4 come out as {1, 2, 0}.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        indexes[i] = keyed[i].second;
    return indexes;
}

engine::Routine GiftBoxSpawner::IStart() {
    Data = Instance::Find<Velkor::Data::EndYearPassData>();
    DNS = Instance::Find<DayNightSystem>();
    engine::Transform* points = SpawnPoints.Get();
    if (!Data || !points) {
        engine::Log::Error("GiftBoxSpawner: no EndYearPassData or spawn points");
        co_return;
    }
    if (auto* manager = Instance::Find<EndYearPassManager>()) manager->Spawner = this;
    std::vector<int> all;
    for (int i = 0; i < points->childCount(); ++i)
        all.push_back(i);
    const std::vector<int> order = shuffled(all);
    const int saved = SavedCount();
    co_yield nullptr;
    co_yield nullptr;
    // MSG stays empty until this point, so an OnDisable during the two yields sends nothing and
    // cannot replace the carried places with an empty list.
    MSG = Instance::Find<CrossSceneMessage>();
    const std::vector<int>* carried = MSG ? MSG->GetMessageAs<std::vector<int>>(MessageKey()) : nullptr;
    if (carried) {
        // Carried places are checked against this map's points and maximum before use, and the
        // loop runs over its own copy of the list.
        for (int p : std::vector<int>(*carried))
            if (p >= 0 && p < points->childCount() && Count() < MaxGiftCount(MapIdx)) spawnAt(p);
        SyncGiftCount();
    } else {
        // Never more than the map holds, nor more than it has places for.
        const int n = std::min({std::max(saved, 0), MaxGiftCount(MapIdx), static_cast<int>(order.size())});
        // With 7 saved, a maximum of 5 and 12 places, n is 5 and the first five of the shuffled
        // order are used.
        for (int i = 0; i < n; ++i)
            spawnAt(order[static_cast<std::size_t>(i)]);
    }
    engine::Transcript::Write("gift-spawn " + std::to_string(MapIdx) + " " + std::to_string(Count()));
    // While this is false, SyncGiftCount logs only if boxes were missing, as the line above
    // reports the first spawn; later calls log each time.
    started_ = true;
    if (DayNightSystem* clock = DNS.Get()) {
        engine::Handle<GiftBoxSpawner> self(this);
        // Subscribed last, so a day change cannot refill the map before the first boxes lie on it.
        daySub_ = clock->OnDayChanged.Add(this, [self](int day) {
            if (self) self->SyncDay(day);
        });
    }
}

void GiftBoxSpawner::spawnAt(int point) {
    engine::Transform* points = SpawnPoints.Get();
    if (!points || GiftPrefabs.empty() || point < 0 || point >= points->childCount()) return;
    // The min keeps the index valid even if Range should return its upper bound.
    const int pick = std::min(rng_.Range(0, static_cast<int>(GiftPrefabs.size())),
                              static_cast<int>(GiftPrefabs.size()) - 1);
    engine::Transform* at = points->GetChild(point);
    engine::GameObject* g = engine::Instantiate(GiftPrefabs[static_cast<std::size_t>(pick)], at);
    g->transform()->SetPosition(at->position());
    g->transform()->SetRotation(engine::Quaternion::Euler(0, rng_.Range(-360.f, 360.f), 0));
    auto* box = g->GetComponent<GiftBox>();
    if (!box) {
        engine::Log::Error("GiftBoxSpawner: a gift template without a GiftBox");
        engine::Destroy(g);
        return;
    }
    box->Spawner = this;
    Gifts.emplace_back(box);
}

void GiftBoxSpawner::dropGone() {
    std::erase_if(Gifts, [](const engine::Handle<GiftBox>& g) { return !g; });
}

void GiftBoxSpawner::SyncDay(int) {
    DayNightSystem* clock = DNS.Get();
    // A day is handled once: with 4 stored and the clock at 5 the maps refill, and a second event
    // on day 5 returns here.
    if (!Data || !clock || Data->LastGiftGenerateDay >= clock->CurrentDay) return;
    Data->LastGiftGenerateDay = clock->CurrentDay;
    // All three counts are raised because only this map can place boxes now; another map's spawner
    // reads its count when it starts.
    Data->KampungGiftCount = KampungMaxGiftCount;
    Data->LumboGiftCount = LumboMaxGiftCount;
    Data->KotaGiftCount = KotaMaxGiftCount;
    engine::Transcript::Write("gift-day " + std::to_string(clock->CurrentDay));
    SyncGiftCount();
    Data->Save();
}

void GiftBoxSpawner::SyncGiftCount() {
    // Needed first: the search below goes through each handle without testing it, and the list's
    // size has to mean live boxes.
    dropGone();
    engine::Transform* points = SpawnPoints.Get();
    if (!points) return;
    std::vector<int> free;
    for (int i = 0; i < points->childCount(); ++i) {
        const bool taken = std::any_of(Gifts.begin(), Gifts.end(), [&](const engine::Handle<GiftBox>& g) {
            engine::Transform* parent = g->transform()->parent();
            return parent && parent->GetSiblingIndex() == i;
        });
        if (!taken) free.push_back(i);
    }
    free = shuffled(free);
    // With a maximum of 20, 18 boxes lying and 5 places free, this is 2. It is negative when there
    // are too many boxes, and then the loop adds none.
    const int missing =
        std::min(MaxGiftCount(MapIdx) - static_cast<int>(Gifts.size()), static_cast<int>(free.size()));
    for (int i = 0; i < missing; ++i)
        spawnAt(free[static_cast<std::size_t>(i)]);
    if (started_ || missing > 0)
        engine::Transcript::Write("gift-spawn " + std::to_string(MapIdx) + " " + std::to_string(Count()));
}

// Changes the record but does not save it; EndYearPassManager::PickupGift saves right after this
// call.
void GiftBoxSpawner::PickupGift(GiftBox* box) {
    std::erase_if(Gifts, [box](const engine::Handle<GiftBox>& g) { return g.Get() == box; });
    dropGone();
    if (Data) SavedCount() = static_cast<int>(Gifts.size());
}

void GiftBoxSpawner::OnDisable() {
    if (CrossSceneMessage* msg = MSG.Get()) {
        std::vector<int> lying;
        // Stores point indexes and not boxes, since the boxes end with the scene; IStart reads the
        // list back under the same key.
        for (const auto& g : Gifts)
            if (g && g->transform()->parent()) lying.push_back(g->transform()->parent()->GetSiblingIndex());
        msg->Send(MessageKey(), lying);
    }
    if (DayNightSystem* clock = DNS.Get()) clock->OnDayChanged.Remove(daySub_);
}

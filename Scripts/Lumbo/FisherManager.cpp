#include "Scripts/Lumbo/FisherManager.h"

#include "Scripts/Data/LumboData.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <string>

using namespace engine;

void FisherManager::Awake() {
    Instance::Set(this);
}

void FisherManager::Start() {
    BuildFoods();
}

void FisherManager::BuildFoods() {
    Foods.clear();
    if (const auto* storage = Instance::Find<Inventory>())
        for (const InventoryItem* item : storage->References)
            if (const auto* food = dynamic_cast<const FoodItem*>(item); food && food->FisherRequestable)
                Foods.push_back(food);
}

Loket* FisherManager::LoketOf(int site) const {
    auto* m = Instance::Find<LumboManager>();
    if (!m || site < 0 || site >= static_cast<int>(m->Lumbos.size())) return nullptr;
    return m->Lumbos[static_cast<size_t>(site)].Loket.Get();
}

bool FisherManager::HasRoom(int site) const {
    auto* m = Instance::Find<LumboManager>();
    if (!m || site < 0 || site >= static_cast<int>(m->Lumbos.size())) return false;
    const auto& info = m->Lumbos[static_cast<size_t>(site)];
    const Lumbo* pond = info.Lumbo.Get();
    const Loket* booth = info.Loket.Get();
    if (!pond || !booth || !booth->gameObject()->activeInHierarchy()) return false;
    const int taken = static_cast<int>(std::count_if(pond->SitPoints.begin(), pond->SitPoints.end(),
                                                     [](const auto& s) { return s && s->Occupied(); }));
    return booth->QueueLength() + taken < static_cast<int>(pond->SitPoints.size());
}

int FisherManager::PickSiteWithRoom() const {
    auto* m = Instance::Find<LumboManager>();
    if (!m) return -1;
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(m->Lumbos.size()); ++i)
        if (HasRoom(i)) open.push_back(i);
    if (open.empty()) return -1;
    return open[static_cast<size_t>(Random::Range(0, static_cast<int>(open.size())))];
}

void FisherManager::Update() {
    RespawnTime -= Time::deltaTime();
    if (RespawnTime > 0.f) return;
    const auto* data = Instance::Find<Velkor::Data::LumboData>();
    const int ponds = std::max(1, data ? static_cast<int>(data->LumboInfos.size()) : 1);
    RespawnTime = Random::Range(RespawnRate.x, RespawnRate.y) / static_cast<float>(ponds);
    if (PickSiteWithRoom() < 0) {
        Transcript::Write("fisher-spawn-skipped no site has room");
        return;
    }
    Spawn();
}

Fisher* FisherManager::Spawn() {
    if (Foods.empty()) {
        // Every fisher comes with a food wish; without one to give, none comes at all.
        if (!toldNoFoods_)
            Log::Warning("FisherManager: the storage lists no requestable food, no fisher is made");
        toldNoFoods_ = true;
        return nullptr;
    }
    if (!FisherPrefab) {
        Log::Warning("FisherManager: no fisher template, no fisher is made");
        return nullptr;
    }
    // Placed before it wakes, so its agent joins the mesh at the spawn point, not at the parent.
    Transform* at = FisherSpawnPoint.Get();
    GameObject* g = at ? Instantiate(FisherPrefab, at->position(), at->rotation(), FisherParent.Get())
                       : Instantiate(FisherPrefab, FisherParent.Get());
    Fisher* f = g ? g->GetComponent<Fisher>() : nullptr;
    if (!f) {
        Log::Warning("FisherManager: the fisher template has no Fisher");
        if (g) Destroy(g);
        return nullptr;
    }
    f->Number = ++Spawned;
    f->Manager = this;
    f->RequestFoodBubble = FoodRequestBubble;
    f->RequestFoodRate = FisherFoodRequestPercentage;
    f->RequestFoodItem = Foods[static_cast<size_t>(Random::Range(0, static_cast<int>(Foods.size())))];
    Transcript::Write("fisher-spawned " + f->Tag() + " wants " + f->RequestFoodItem->Key);
    return f;
}

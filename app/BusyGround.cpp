/*
 * Brings the pond map to full load, then helps keep it busy. The fill writes and saves the pond
 * records, applies them site by site, and fills the tanks and stalls at once; the fishers follow
 * from a delayed call, because they need the seats the ponds rebuild in between. The other two
 * entry points work on the live scene later: one supplies wished dishes, the other checks in
 * waiting fishers. Neither keeps state between calls, so they can be repeated as the crowd moves.
 */
#include "BusyGround.h"

#include "Scripts/Data/FishTankData.h"
#include "Scripts/Data/LumboData.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/Lumbo/FishTankUnlock.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/LocketCashier.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/Lumbo/SwimmingFishArea.h"
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/ScriptableObjects/WarungSkinItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"

#include <algorithm>

namespace app {

namespace {

// The ten draws run left to right, as brace lists guarantee, so the same random sequence gives the
// same look. Adding or moving a draw changes every look after it.
NPCSkinController::NPCProfile randomLook() {
    using engine::Random;
    // Every look list holds at least two entries and four colours.
    return {Random::Range(0, 2), Random::Range(0, 2), Random::Range(0, 2), Random::Range(0, 2),
            Random::Range(0, 2), Random::Range(0, 4), Random::Range(0, 4), Random::Range(0, 4),
            Random::Range(0, 4), Random::Range(0, 4)};
}

void fillTanks() {
    auto* manager = Instance::Find<FishTankManager>();
    auto* record = Instance::Find<Velkor::Data::FishTankData>();
    const auto* fry = Inventory::Ref<SmallFishItem>("BibitLele");
    // Leaves the tanks alone without an error when something is missing; the fill as a whole still
    // reports success.
    if (!manager || !record || !fry) return;
    // The record only grows, and tanks already on it keep their data. With one recorded and three
    // on the map, two new entries with the default skin are added.
    if (record->FishTanks.size() < manager->FishTanks.size()) {
        Velkor::Data::FishTankData::FishTankInfo owned;
        owned.SkinKey = "TerpalDefault";
        record->FishTanks.resize(manager->FishTanks.size(), owned);
    }
    for (size_t i = 0; i < manager->FishTanks.size(); ++i) {
        // The list of sellers may be shorter than the list of tanks, so it has its own bounds
        // check.
        if (i < manager->Unlocks.size())
            if (FishTankUnlock* seller = manager->Unlocks[i].Get()) seller->Unlock(false);
        FishTank* tank = manager->FishTanks[i].Get();
        if (!tank) continue;
        tank->gameObject()->SetActive(true);
        tank->Capacity = FishTank::MAX_CAPACITY;
        tank->FoodCount = FishTank::FISH_FOOD_CAPACITY;
        // Tops the tank up to five and leaves a fuller one as it is: 3 fry gain 2, while 7 stay 7.
        // The loop ends only when the count is reached, so the capacity is raised before it.
        while (tank->SmallFishs.size() < 5)
            tank->AddFish(fry);
        tank->Init();
        if (SwimmingFishArea* swim = tank->SwimmingFishs.Get()) swim->ForceOn = true;
    }
}

void fillStalls(LumboManager& registry) {
    const auto* skin = Inventory::Ref<WarungSkinItem>("WarungDefault");
    for (const auto& site : registry.Lumbos) {
        engine::GameObject* g = site.Warung.Get();
        Warung* stall = g ? g->GetComponent<Warung>() : nullptr;
        if (!stall) continue;
        // A stall that already has a skin keeps it; the default is only for bare ones.
        if (!stall->Skin && skin) stall->SetSkin(skin);
        // Each of the first two foods goes to the cook of the same number, so a stall with one
        // food gets one cook. A cook already busy is not restarted.
        for (int food = 0; food < 2 && food < static_cast<int>(stall->Foods.size()); ++food)
            if (!stall->IsCooking(food)) stall->Cook(stall->Foods[static_cast<size_t>(food)], food);
    }
}

// Collects all seats and queue places in one record and restores them in a single call at the end.
// It must run after the ponds have rebuilt their seats, or it would fill the old ones.
void fillFishers(LumboManager& registry, FisherManager& fishers, int queuePerBooth) {
    FisherManager::FisherInfo info;
    info.RespawnTime = fishers.RespawnTime;
    for (int site = 0; site < static_cast<int>(registry.Lumbos.size()); ++site) {
        const auto& s = registry.Lumbos[static_cast<size_t>(site)];
        Lumbo* pond = s.Lumbo.Get();
        Loket* booth = s.Loket.Get();
        if (!pond || !booth) continue;
        for (const auto& seat : pond->SitPoints)
            if (seat && !seat->Occupied())
                info.sitInfo.push_back(
                    {engine::Random::Range(0, static_cast<int>(fishers.FisherSkins.size())), randomLook(),
                     site, seat->SitPos, true, seat->Position});
        // Read once, since the new fishers do not exist until the restore below. With 2 waiting
        // and 3 to add, they get places 2, 3 and 4 behind those already in line.
        const int waiting = booth->QueueLength();
        for (int k = 0; k < queuePerBooth; ++k)
            info.queueInfo.push_back({engine::Random::Range(0, static_cast<int>(fishers.FisherSkins.size())),
                                      randomLook(), site, waiting + k, booth->GetQueuePos(waiting + k)});
        if (SwimmingFishArea* swim = pond->SwimmerFish.Get()) swim->ForceOn = true;
    }
    const int made = fishers.RestoreFishers(info);
    // Writes the number actually made beside the numbers asked for, so the two can be compared.
    engine::Transcript::Write("busy-ground " + std::to_string(made) + " fishers (" +
                              std::to_string(info.sitInfo.size()) + " seated, " +
                              std::to_string(info.queueInfo.size()) + " queueing)");
}

} // namespace

bool FillBusyGround(int queuePerBooth, std::string& error) {
    auto* registry = Instance::Find<LumboManager>();
    auto* fishers = Instance::Find<FisherManager>();
    auto* record = Instance::Find<Velkor::Data::LumboData>();
    const auto* fish = Inventory::Ref<BigFishItem>("IkanLele");
    // Everything is looked up before the first change, so a failed call leaves the records
    // untouched.
    if (!registry || !fishers || !record || !fish) {
        error = "the busy ground needs the pond map";
        return false;
    }
    // Taking the larger size keeps entries beyond this map's sites instead of cutting them off.
    record->LumboInfos.resize(std::max(record->LumboInfos.size(), registry->Lumbos.size()));
    for (size_t i = 0; i < registry->Lumbos.size(); ++i) {
        Lumbo* pond = registry->Lumbos[i].Lumbo.Get();
        if (!pond) continue;
        auto& entry = record->LumboInfos[i];
        entry.UnlockedSpot = pond->CellCount();
        entry.CashierRecruited = true;
        // A full pond, in stacks no bigger than the fish's limit, as a player's own stocking leaves it.
        entry.Fishs.clear();
        // For 25 fish and a limit of 10, the remainder runs 25, 15, 5 and the stacks are 10, 10
        // and 5; the last one takes only what is left.
        for (int left = pond->CellCount() * Lumbo::FISH_PER_CELL; left > 0; left -= fish->StackLimit())
            entry.Fishs.push_back({fish->Key, std::min(left, fish->StackLimit())});
        // The entry must be complete by now, since the sync applies it to the pond. Saving waits
        // until all sites are done, so the file is written once for them.
        registry->SyncLumbo(static_cast<int>(i), *record);
    }
    record->Save();
    fillTanks();
    fillStalls(*registry);
    // The ponds and their seats are rebuilt on the next frame.
    engine::Handle<LumboManager> r(registry);
    engine::Handle<FisherManager> f(fishers);
    // The handles are tested when the call runs, so a scene that ends within the two frames is
    // left alone. The queue size is captured by value because this function has returned by then;
    // its true result therefore does not mean that the fishers are there yet.
    Delay::Frames(
        registry,
        [r, f, queuePerBooth] {
            if (r && f) fillFishers(*r, *f, queuePerBooth);
        },
        2);
    return true;
}

void StockWishedFoods() {
    auto* inv = Instance::Find<Inventory>();
    auto* m = Instance::Find<FisherManager>();
    if (!inv || !m || !m->FisherParent) return;
    for (engine::Transform* t : m->FisherParent->children()) {
        const Fisher* f = t->gameObject()->GetComponent<Fisher>();
        if (!f || !f->FishingState.RequestingFood || !f->FishingState.RequestItem) continue;
        // The storage is checked anew for each fisher, so two who wish for the same dish get one
        // between them. A dish already in stock is not added to.
        if (inv->GetItemCountID(f->FishingState.RequestItem->Key) <= 0)
            inv->AddItem(f->FishingState.RequestItem, 1);
    }
}

int CheckInWhereSeatsAreFree(int hours) {
    auto* registry = Instance::Find<LumboManager>();
    if (!registry) return 0;
    int let = 0;
    for (const auto& site : registry->Lumbos) {
        Loket* booth = site.Loket.Get();
        const Lumbo* pond = site.Lumbo.Get();
        // Only a fisher who has reached the window can be let in; one still walking up is left for
        // a later call.
        if (!booth || !pond || !booth->FirstFisherArrived) continue;
        // A booth with its cashier at work serves itself.
        if (const LocketCashier* c = booth->Cashier.Get(); c && c->gameObject()->activeInHierarchy())
            continue;
        const bool freeSeat = std::any_of(pond->SitPoints.begin(), pond->SitPoints.end(),
                                          [](const auto& s) { return s && !s->Occupied(); });
        // The seat is tested first, so no check-in is tried at a full pond. At most one fisher per
        // booth goes in per call, and refused check-ins do not count: three tries with one refusal
        // return 2.
        if (freeSeat && booth->CheckIn(hours)) ++let;
    }
    return let;
}

} // namespace app

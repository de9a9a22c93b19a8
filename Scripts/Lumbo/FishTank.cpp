#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/UI/FishTankMenu.h"

#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/Lumbo/SkinModels.h"
#include "Scripts/Lumbo/SwimmingFishArea.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/ScriptableObjects/TerpalItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/data/SaveBatch.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <algorithm>

using Velkor::Gameplay::Missions::MissionManager;

namespace {
std::string tankName(const FishTank* t) {
    return "tank" + std::to_string(t->Index());
}
} // namespace

void FishTank::Awake() {}

FishTankManager* FishTank::findManager() const {
    return Instance::Find<FishTankManager>();
}

int FishTank::Index() const {
    auto* m = findManager();
    return m ? m->IndexOf(this) : -1;
}

void FishTank::resampleSwimmers(int lo, int hi) {
    if (auto* area = SwimmingFishs.Get())
        area->UpdateFish(std::min(engine::Random::Range(lo, hi + 1), FishCount()));
}

void FishTank::dressSwimmer(engine::Transform* swimmer, int i) {
    engine::TemplateName visual;
    const int fry = static_cast<int>(SmallFishs.size());
    if (i < fry) {
        if (SmallFishs[i].Fish) visual = SmallFishs[i].Fish->Visual;
    } else if (i - fry < static_cast<int>(BigFishs.size()) && BigFishs[i - fry]) {
        visual = BigFishs[i - fry]->Visual;
    }
    if (engine::GameObject* model = Rivadan::Ponds::LumboModels::Instantiate(visual, swimmer)) {
        model->transform()->SetLocalPosition({0, 0, 0});
        model->transform()->SetLocalRotation(engine::Quaternion::identity());
        model->transform()->SetLocalScale(engine::Vector3::one() * 1.3f);
    }
}

void FishTank::Init() {
    if (!swimmersHooked) {
        swimmersHooked = true;
        OnFishUpdated.Add(this, [this] { resampleSwimmers(10, 14); });
        if (auto* area = SwimmingFishs.Get())
            area->SpawnFish = [h = engine::Handle<FishTank>(this)](engine::Transform* swimmer, int i) {
                if (FishTank* self = h.Get()) self->dressSwimmer(swimmer, i);
            };
    }
    SetSkin(Skin, true);
    resampleSwimmers(5, 14);
    for (auto& f : SmallFishs)
        if (f.Fish) f.TargetGrowTime = std::max(f.Fish->GrowTime, 0.001f);
    initialized = true;
    catchUpPending = CrossMapLastTime > 0;
}

void FishTank::Update() {
    if (!initialized) return;
    if (catchUpPending) {
        // Time spent on other maps grows the fry without eating pellets.
        catchUpPending = false;
        const float span =
            FishTankManager::CatchUpSpan(engine::Time::realtimeSinceStartup(), CrossMapLastTime, "FishTank");
        CrossMapLastTime = 0;
        if (span > 0) {
            for (auto& f : SmallFishs)
                f.GrowTime += span;
            engine::Transcript::Write("tank-catchup " + tankName(this) + " " + std::to_string(int(span)) +
                                      "s");
        }
    }
    if (FoodCount <= 0) return;
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < SmallFishs.size();) {
        FishInfo& f = SmallFishs[i];
        f.GrowTime += dt;
        f.FeedTime += dt / (f.TargetGrowTime / FISH_FOOD_COUNT);
        if (f.FeedTime >= 1) {
            f.FeedTime = 0;
            eatPelet();
        }
        if (f.GrowTime >= f.TargetGrowTime) {
            eatPelet();
            const BigFishItem* grown = f.Fish ? f.Fish->BiggerFish.Get() : nullptr;
            if (grown) {
                BigFishs.push_back(grown);
                // Counted while the fry is still in the tank.
                reportMissions(grown);
            } else {
                engine::Log::Warning("FishTank: fry " + (f.Fish ? f.Fish->Key : std::string("?")) +
                                     " has no grown fish; dropped");
            }
            engine::Transcript::Write("tank-grown " + tankName(this) + " " +
                                      (grown ? grown->Key : std::string("none")));
            SmallFishs.erase(SmallFishs.begin() + static_cast<long>(i));
            OnFishUpdated.Invoke();
            Save();
            continue;
        }
        ++i;
    }
}

void FishTank::eatPelet() {
    FoodCount = std::max(FoodCount - 1, 0);
    OnPeletUpdated.Invoke(FoodCount);
}

void FishTank::reportMissions(const InventoryItem* item) {
    auto* mission = Instance::Find<MissionManager>();
    if (!mission || !item) return;
    mission->RegisterEvent("TerpalHas_" + item->Key + "_" + std::to_string(GetFishCount(item->Key)));
    for (const auto& tag : item->GetTags())
        mission->RegisterEvent("TerpalHasTag_" + tag + "_" + std::to_string(GetFishTagCount(tag)));
}

void FishTank::AddFish(const SmallFishItem* fish, std::function<void()> OnSuccess,
                       std::function<void()> OnFailed) {
    if (!fish || FishCount() >= Capacity) {
        engine::Transcript::Write("tank-full " + tankName(this) + " " +
                                  (fish ? fish->Key : std::string("none")));
        if (OnFailed) OnFailed();
        return;
    }
    FishInfo info;
    info.Fish = fish;
    info.TargetGrowTime = std::max(fish->GrowTime, 0.001f);
    Identify(info);
    SmallFishs.push_back(info);
    if (OnSuccess) OnSuccess();
    OnFishUpdated.Invoke();
    reportMissions(fish);
    engine::Transcript::Write("tank-add " + tankName(this) + " " + fish->Key + " fry " +
                              std::to_string(SmallFishs.size()));
    Save();
}

bool FishTank::TakeSmallFish(const FishInfo* smallFishInfo) {
    for (size_t i = 0; i < SmallFishs.size(); ++i) {
        if (&SmallFishs[i] != smallFishInfo) continue;
        const std::string key = SmallFishs[i].Fish ? SmallFishs[i].Fish->Key : "none";
        SmallFishs.erase(SmallFishs.begin() + static_cast<long>(i));
        OnFishUpdated.Invoke();
        engine::Transcript::Write("tank-take-fry " + tankName(this) + " " + key);
        Save();
        return true;
    }
    return false;
}

void FishTank::AddPelet(int Count, std::function<void(int)> OnSuccess, std::function<void()> OnFailed) {
    const int added = std::min(Count, PeletRoom() - FoodCount);
    if (added <= 0) {
        if (OnFailed) OnFailed();
        return;
    }
    if (OnSuccess) OnSuccess(added);
    FoodCount += added;
    OnPeletUpdated.Invoke(FoodCount);
    engine::Transcript::Write("tank-feed " + tankName(this) + " +" + std::to_string(added) + " pelet " +
                              std::to_string(FoodCount));
    Save();
}

bool FishTank::TakeBigFish(int bigFishIdx) {
    if (bigFishIdx < 0 || bigFishIdx >= static_cast<int>(BigFishs.size())) return false;
    const std::string key = BigFishs[bigFishIdx] ? BigFishs[bigFishIdx]->Key : "none";
    BigFishs.erase(BigFishs.begin() + bigFishIdx);
    OnFishUpdated.Invoke();
    engine::Transcript::Write("tank-take-grown " + tankName(this) + " " + key);
    Save();
    return true;
}

bool FishTank::TakeAllBigFish() {
    if (BigFishs.empty()) return false;
    OnFishUpdated.Invoke();
    return true;
}

FishTank::FishInfo* FishTank::FryById(int fryId) {
    for (auto& f : SmallFishs)
        if (f.Id == fryId && fryId != 0) return &f;
    return nullptr;
}

StorageMove::Result FishTank::FryFromStorage(int storageSlot, const SmallFishItem* fry) {
    StorageMove move;
    if (storageSlot >= 0)
        move.TakeFromSlot(storageSlot, fry, 1);
    else
        move.Take(fry, 1);
    return move.Other([this, fry] { return fry && FishCount() < Capacity; }, [this, fry] { AddFish(fry); })
        .Run("tank-add");
}

StorageMove::Result FishTank::PeletFromStorage(int storageSlot, const InventoryItem* pelet, int count) {
    const int added = std::min(count, PeletRoom() - FoodCount);
    StorageMove move;
    if (storageSlot >= 0)
        move.TakeFromSlot(storageSlot, pelet, added);
    else
        move.Take(pelet, added);
    return move.Other([pelet, added] { return pelet && added > 0; }, [this, added] { AddPelet(added); })
        .Run("tank-feed");
}

StorageMove::Result FishTank::FryToStorage(int fryId) {
    FishInfo* fry = FryById(fryId);
    if (!fry || !fry->Fish) return StorageMove().Other([] { return false; }, {}).Run("tank-take-fry");
    return StorageMove()
        .Give(static_cast<const InventoryItem*>(fry->Fish), 1)
        .Other([this, fryId] { return FryById(fryId) != nullptr; },
               [this, fryId] { TakeSmallFish(FryById(fryId)); })
        .Run("tank-take-fry");
}

StorageMove::Result FishTank::GrownToStorage(int index, const BigFishItem* expected) {
    const bool there = index >= 0 && index < static_cast<int>(BigFishs.size()) &&
                       BigFishs[static_cast<size_t>(index)] == expected && expected;
    StorageMove move;
    if (there) move.Give(static_cast<const InventoryItem*>(expected), 1);
    return move.Other([there] { return there; }, [this, index] { TakeBigFish(index); })
        .Run("tank-take-grown");
}

int FishTank::MoveBigFishToStorage() {
    if (!TakeAllBigFish()) return 0;
    std::vector<const BigFishItem*> kept;
    int moved = 0;
    // All together when they fit, in one commit; else one by one, as many as the storage takes.
    StorageMove all;
    for (const auto* b : BigFishs)
        if (b) all.Give(static_cast<const InventoryItem*>(b), 1);
    Velkor::Data::SaveBatch commit;
    if (all.Other([] { return true; }, {}).Run("tank-take-all") == StorageMove::Result::Done) {
        for (const auto* b : BigFishs)
            moved += b != nullptr;
    } else {
        for (const auto* b : BigFishs) {
            if (b && StorageMove().Give(static_cast<const InventoryItem*>(b), 1).Run("tank-take-one") ==
                         StorageMove::Result::Done)
                ++moved;
            else if (b)
                kept.push_back(b);
        }
    }
    if (!kept.empty())
        engine::Log::Warning("FishTank: storage is full; " + std::to_string(kept.size()) +
                             " grown fish stay in " + tankName(this));
    BigFishs = std::move(kept);
    OnFishUpdated.Invoke();
    engine::Transcript::Write("tank-take-all " + tankName(this) + " moved " + std::to_string(moved) +
                              " left " + std::to_string(BigFishs.size()));
    Save();
    return moved;
}

void FishTank::SetSkin(const TerpalItem* skin, bool save) {
    Skin = skin;
    engine::Transform* holder = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    const engine::Template model =
        skin ? Rivadan::Lumbo::SkinModels::Find(skin->TerpalObject.name) : engine::Template{};
    if (holder && model) {
        for (int i = holder->childCount() - 1; i >= 0; --i)
            engine::Destroy(holder->GetChild(i)->gameObject());
        if (auto* made = engine::Instantiate(model, holder)) {
            made->transform()->SetLocalPosition({0, 0, 0});
            made->transform()->SetLocalRotation(engine::Quaternion::identity());
            made->transform()->SetLocalScale({1, 1, 1});
        }
    } else if (skin && !skin->TerpalObject.empty() && Rivadan::Ponds::LumboModels::Lookup && !model) {
        engine::Log::Warning("FishTank: no model " + skin->TerpalObject.name + "; the tank keeps its look");
    }
    if (save) Save();
}

void FishTank::Save() {
    if (auto* m = findManager()) m->SaveTank(this, true);
}

int FishTank::GetFishCount(const std::string& fishKey) const {
    int n = 0;
    for (const auto& f : SmallFishs)
        n += f.Fish && f.Fish->Key == fishKey;
    for (const auto* b : BigFishs)
        n += b && b->Key == fishKey;
    return n;
}

int FishTank::GetFishTagCount(const std::string& fishTag) const {
    int n = 0;
    for (const auto& f : SmallFishs)
        n += f.Fish && f.Fish->HasTag(fishTag);
    for (const auto* b : BigFishs)
        n += b && b->HasTag(fishTag);
    return n;
}

bool FishTank::Interactable() const {
    auto* menu = Instance::Find<Rivadan::UI::FishTankMenu>();
    return menu && !menu->Locked && !menu->Active();
}

void FishTank::Interact() {
    auto* menu = Instance::Find<Rivadan::UI::FishTankMenu>();
    if (!menu || menu->Locked) {
        engine::Log::Info("FishTank: " + tankName(this) + " used while its screen is " +
                          (menu ? "locked" : "missing"));
        return;
    }
    menu->Show(this);
}

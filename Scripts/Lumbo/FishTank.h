#pragma once
// A tarpaulin rearing tank ("terpal"): fry grow into grown fish while the tank holds pellets,
// eating a pellet every fifth of their growing time and one more when they grow up. The tank
// manager loads and saves it; growth only runs after Init.
#include "Scripts/Manager/IInteractable.h"
#include "Scripts/Storage/StorageMove.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class SmallFishItem;
class BigFishItem;
class TerpalItem;
class InventoryItem;
class FishTankManager;
class SwimmingFishArea;

class FishTank : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(FishTank)

public:
    struct FishInfo {
        float GrowTime = 0;
        float FeedTime = 0; // progress towards the next pellet, 0 .. 1; not saved
        float TargetGrowTime = 60;
        const SmallFishItem* Fish = nullptr;
        int Id = 0; // stable for the fry's life in this run (screens hold it); not saved
    };

    static constexpr int MAX_CAPACITY = 20;
    static constexpr int FISH_FOOD_COUNT = 5;
    static constexpr int FISH_FOOD_CAPACITY = 7;

    const TerpalItem* Skin = nullptr;
    std::vector<FishInfo> SmallFishs;
    std::vector<const BigFishItem*> BigFishs;
    int FoodCount = 5;
    int Capacity = 5;
    engine::Event<> OnFishUpdated;
    engine::Event<int> OnPeletUpdated;
    engine::Handle<SwimmingFishArea> SwimmingFishs;
    float CrossMapLastTime = 0;
    // Saved fish whose keys no item names any more: kept as saved and written back, never lost.
    std::vector<std::pair<std::string, float>> UnknownSmallFishs;
    std::vector<std::string> UnknownBigFishs;

    void Awake() override;
    void Update() override;

    void AddFish(const SmallFishItem* fish, std::function<void()> OnSuccess = {},
                 std::function<void()> OnFailed = {});
    bool TakeSmallFish(const FishInfo* smallFishInfo);
    void AddPelet(int Count, std::function<void(int)> OnSuccess = {}, std::function<void()> OnFailed = {});
    bool TakeBigFish(int bigFishIdx);
    bool TakeAllBigFish();
    // "Take all": each grown fish into storage, one unit each in list order. A fish the storage
    // cannot take stays in the tank. Returns how many moved.
    int MoveBigFishToStorage();
    // Moves with the storage, each all or nothing and saved with the storage in one commit.
    StorageMove::Result FryFromStorage(int storageSlot, const SmallFishItem* fry);
    StorageMove::Result PeletFromStorage(int storageSlot, const InventoryItem* pelet, int count);
    StorageMove::Result FryToStorage(int fryId);
    StorageMove::Result GrownToStorage(int bigFishIdx, const BigFishItem* expected);
    // The fry with this id, or null once it has grown up or left.
    FishInfo* FryById(int fryId);
    // Gives a fry its id (AddFish and the manager's load do).
    void Identify(FishInfo& fry) { fry.Id = ++lastFryId_; }
    void SetSkin(const TerpalItem* skin, bool save);
    void Save();
    void Init();

    int GetFishCount(const std::string& fishKey) const;
    int GetFishTagCount(const std::string& fishTag) const;
    int FishCount() const { return static_cast<int>(SmallFishs.size() + BigFishs.size()); }
    int PeletRoom() const { return Capacity * FISH_FOOD_CAPACITY; }
    bool Initialized() const { return initialized; }
    // This tank's place in the manager's list, or -1.
    int Index() const;

    // Not while its screen is shut by a mission, nor while it is already open.
    bool Interactable() const override;
    std::string InteractLabel() const override { return "BIBIT IKAN"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::InteractObject;
    }
    void Interact() override;

private:
    void eatPelet();
    void reportMissions(const InventoryItem* item);
    FishTankManager* findManager() const;
    void resampleSwimmers(int lo, int hi);
    void dressSwimmer(engine::Transform* swimmer, int i);
    bool swimmersHooked = false;

    bool initialized = false;
    static inline int lastFryId_ = 0;
    bool catchUpPending = false;
};

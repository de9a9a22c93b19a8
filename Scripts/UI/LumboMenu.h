#pragma once
// The pond screen, opened by a pond when the player uses it. Five tabs: the fish stock (put big
// fish in from storage, take an entry back), digging the next cell for money, the edge skin
// (storage skin picker), and the chair and roof grids of the seat spots, where a placed chair
// or roof is swapped for one from storage.
//
// Cell slots beyond the pond's own grid are hidden, and on a full grid no slot is offered and
// nothing is charged. Storage pickers offer only items of the expected kind as well as tag.
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/UI/StorageSkinPicker.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/MultiPanelMenu.h"

#include <cstdint>
#include <string>

class Lumbo;
class Inventory;
namespace Velkor::Gameplay::Missions {
class MissionManager;
}

namespace Rivadan::UI {

class LumboMenu : public Velkor::UI::MultiPanelMenu {
    ENGINE_TYPE(LumboMenu)

public:
    ~LumboMenu() override;

    static constexpr int ColumnCount = 4;
    // Six slots a side: the widest site's pond has six spots along its long sides.
    static constexpr int RowsOf(int) { return 6; }

    engine::Handle<engine::GameObject> Menu;
    engine::Handle<engine::Transform> FishSlots;
    engine::Handle<engine::Transform> ExpandButtonContainer;
    engine::Handle<engine::ui::Image> ExpandSkinIcon;
    engine::Color ExpandSlotUnlockedColor{0.45f, 0.75f, 0.95f, 1};
    engine::Color ExpandSlotCurrentColor{0.98f, 0.82f, 0.3f, 1};
    engine::Color ExpandSlotLockedColor{0.5f, 0.5f, 0.5f, 1};
    StorageSkinPicker<LumboSkinItem> SkinPicker; // SkinSlotContainer, SkinSlotPrefab, SkinPreviewPanel
    engine::Handle<engine::Transform> ChairPanelSlots;
    engine::Color ChairSlotLockColor{0.4f, 0.4f, 0.4f, 1};
    std::string LockIcon = "Icon_Lock";
    engine::Handle<engine::Transform> RoofPanelSlots;
    engine::Color RoofSlotLockColor{0.35f, 0.3f, 0.3f, 1};

    void Awake() override;
    void Start() override;

    void Show(Lumbo* lumbo);
    void Close() override;
    engine::GameObject* MenuObject() const override { return Menu.Get(); }
    Lumbo* CurrentLumbo() const;

    void UseCurrentSkin();
    void OnPanelOpened(int idx);
    void UpdateFishs();
    void OnFishCatched(int fishSlotIdx);
    void AddFish();
    void GenerateUnlockSlot();
    void ExpandOne();
    void GenerateSkinSlot();
    void SetChairRoofSlot(engine::Transform* slotParent, bool isChair, int colIdx, int rowIdx);
    void SetChairRoofGrid(bool isChair);
    // The price of digging cell n.
    static int64_t ExpandPrice(int n);

    // The take popup last opened from the stock tab (gone once closed).
    engine::GameObject* FishTakeMenu() const { return fishTakeMenu.Get(); }

private:
    void openTake(int index);
    void swap(engine::Vector2Int spot, bool isChair);
    void unlisten();

    engine::Handle<Lumbo> currentLumbo;
    engine::Handle<Inventory> inventory;
    engine::Handle<Velkor::Gameplay::Missions::MissionManager> mission;
    engine::Handle<engine::GameObject> fishTakeMenu;
    int currentFishTakeIdx = -1;
    engine::Subscription fishUpdated_, fishCatched_;
};

} // namespace Rivadan::UI

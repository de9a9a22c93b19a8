#pragma once
// The player's storage: an ordered list of slots, each holding units of one item kind, bound
// at start to the InventoryData record (the record's own list), and the storage screen over it.
// One per map scene; it registers as "Inventory" and the static operations reach the last one
// created.
//
// Adding stacks onto slots of the same item, then fills empty slots in slot order, then appends,
// up to MAX_SLOT_COUNT slots. An add is all or nothing: when the units do not all fit, nothing
// changes, nothing is saved, no success action runs and the add reports false (so a purchase
// paid in the success action never hands out free goods). A successful add runs the success
// action, raises "PlayerHas_<key>_<total>" and "PlayerHasTag_<tag>_<total>" per tag, and saves.
// Takes are all or nothing too and save. Slot order is the order of every search.
//
// The screen: a grid of max(24, slots) cells under ItemSlotList, rebuilt on every show. Without
// a click action a click opens the item panel and its sale; with one, the picker gets the slot.
// A sale takes the slot's units at the moment "Jual" is pressed and pays for the units actually
// taken, at the item's MoneyPrice.
#include "Scripts/Storage/StorageClickedItemInfo.h"
#include "Scripts/Storage/StorageItemInfo.h"
#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "framework/ui/MenuController.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

class InventoryItem;
namespace Velkor::Data {
class InventoryData;
}
namespace Velkor::Gameplay::Missions {
class MissionManager;
}

class Inventory : public Velkor::UI::MenuController {
    ENGINE_TYPE(Inventory)
public:
    using StorageItemInfo = ::StorageItemInfo;
    struct TakedItem {
        const InventoryItem* Item = nullptr;
        int Count = 0;
    };
    struct ItemGroup {
        std::vector<TakedItem> Items;
    };
    enum class TakeFailureReason { NoItem, NotEnough, IndexOutOfRange };

    using Completed = std::function<void(const InventoryItem*, int)>;
    using Failed = std::function<void(TakeFailureReason)>;
    using ShowCondition = std::function<bool(const InventoryItem*)>;
    using ClickCallback = std::function<void(StorageClickedItemInfo)>;

    static constexpr int MAX_SLOT_COUNT = 1000;
    static constexpr int MIN_CELL_COUNT = 24;

    // Scene data.
    std::vector<const InventoryItem*> References;
    engine::Handle<engine::GameObject> StorageMenu;
    engine::Handle<engine::GameObject> ClickedItemMenu;
    engine::Handle<engine::Transform> ItemSlotList;
    // Shown instead of an empty grid: the storage holds nothing the screen asked for.
    engine::Handle<engine::ui::Text> EmptyText;
    static constexpr const char* EmptyAll = "Penyimpananmu masih kosong.";
    static constexpr const char* EmptyKind = "Kamu belum punya barang yang bisa dipakai di sini.";
    engine::Template SlotPrefab;

    ShowCondition LastShowCondition;
    ClickCallback LastClickCallback;
    engine::Event<> OnClosed;

    // The slots: the record's list once started.
    std::vector<StorageItemInfo>& Items();
    const std::map<std::string, const InventoryItem*>& references() const { return references_; }

    void Awake() override;
    void Start() override;

    // Static operations on the registered storage. Without one they log and do nothing.
    static bool Add(const InventoryItem* Item, int Count, std::function<void()> OnSuccess = {});
    static bool Add(const InventoryItem* Item, std::function<void()> OnSuccess) {
        return Add(Item, 1, std::move(OnSuccess));
    }
    static void Take(const std::string& ItemKey, int Count, Completed OnCompleted, Failed OnFailed);
    static void Take(const std::string& ItemKey, Completed OnCompleted, Failed OnFailed) {
        Take(ItemKey, 1, std::move(OnCompleted), std::move(OnFailed));
    }
    static void Take(const std::string& ItemKey, int Count = 1) { Take(ItemKey, Count, {}, {}); }
    static void Take(const InventoryItem* Item, int Count = 1);
    static void Take(int SlotIndex, int Count, Completed OnCompleted, Failed OnFailed);
    static void Take(int SlotIndex, Completed OnCompleted, Failed OnFailed) {
        Take(SlotIndex, 1, std::move(OnCompleted), std::move(OnFailed));
    }
    static void Take(int SlotIndex, int Count = 1) { Take(SlotIndex, Count, {}, {}); }
    // Typed forms: the taken item handed over as a T (null when it is of another kind).
    template <class T>
    requires std::is_class_v<T>
    static void Take(const T* Item, int Count, std::function<void(const T*, int)> OnCompleted,
                     Failed OnFailed);
    template <class T>
    static void Take(int slotIdx, int Count, std::function<void(const T*, int)> OnCompleted, Failed OnFailed);
    static void TakeByTag(const std::string& ItemTag, int Count, std::function<void(ItemGroup)> OnCompleted,
                          Failed OnFailed);
    static void TakeByTag(const std::string& ItemTag, std::function<void(ItemGroup)> OnCompleted,
                          Failed OnFailed) {
        TakeByTag(ItemTag, 1, std::move(OnCompleted), std::move(OnFailed));
    }
    static void TakeByTag(const std::string& ItemTag) { TakeByTag(ItemTag, 1, {}, {}); }
    static const InventoryItem* Ref(const std::string& ItemKey);
    template <class T> static const T* Ref(const std::string& ItemKey) {
        return dynamic_cast<const T*>(Ref(ItemKey));
    }

    static void Show();
    static void Show(ShowCondition condition);
    static void Show(ClickCallback OnItemClicked);
    static void Show(ShowCondition condition, ClickCallback OnItemClicked);
    static void Refresh();
    static void CloseStorage();
    static void OnClosedAction(std::function<void()> action);

    // Component operations.
    bool AddItem(const InventoryItem* itemToAdd, int itemCount, std::function<void()> OnSuccess = {});
    void TakeItem(const std::string& ItemKey, int Count, Completed OnCompleted, Failed OnFailed);
    void TakeItem(int SlotIdx, int Count, Completed OnCompleted, Failed OnFailed);
    void TakeItemByTag(const std::string& ItemTag, int Count, std::function<void(ItemGroup)> OnCompleted,
                       Failed OnFailed);
    // Whether every one of these units (an item listed twice is two units) would fit together.
    bool CanAdd(const std::vector<const InventoryItem*>& units);
    // Units of one item kind in a move with another place; Slot >= 0 names the one slot they
    // come from, else they are taken by key in slot order.
    struct MoveUnits {
        const InventoryItem* Item = nullptr;
        int Count = 0;
        int Slot = -1;
    };
    // Whether the storage can give up `takes` and then receive `gives`, all of them.
    bool CanMove(const std::vector<MoveUnits>& takes, const std::vector<MoveUnits>& gives);
    // Makes that change, all or nothing (false: nothing changed), raises the held-count events
    // of what came in and saves. StorageMove pairs it with the other place's change.
    bool ApplyMove(const std::vector<MoveUnits>& takes, const std::vector<MoveUnits>& gives);
    // Totals in 64 bits: a thousand full stacks add up past what an int holds.
    int64_t GetItemCountID(const std::string& ID) const;
    int64_t GetItemCountTag(const std::string& Tag) const;
    bool HasItemID(const std::string& ID) const { return GetItemCountID(ID) > 0; }
    bool HasItemTag(const std::string& Tag) const { return GetItemCountTag(Tag) > 0; }

    void ShowMenu(ShowCondition condition, ClickCallback OnItemClicked);
    void CloseMenu();
    void Close() override { CloseMenu(); }
    engine::GameObject* MenuObject() const override;
    void TryRefresh() { ShowMenu(LastShowCondition, LastClickCallback); }
    void AddOnClosedAction(std::function<void()> action) { OnClosed.Add(std::move(action)); }
    void ClearUnusedSlot();
    void ShowClickedItem(int clickedItemSlotIndex);

private:
    static Inventory* main(const char* what);
    // Puts count units into the slots, all or nothing; false (slots untouched) when they do not fit.
    static bool place(std::vector<StorageItemInfo>& slots, const InventoryItem* item, int count);
    // The move worked out on these slots; false (slots partly changed) when it cannot be made.
    static bool trialMove(std::vector<StorageItemInfo>& slots, const std::vector<MoveUnits>& takes,
                          const std::vector<MoveUnits>& gives);
    void bind();
    void finishTake();
    void raiseHeld(const InventoryItem* item);
    void sell(int slotIndex, const InventoryItem* shown);
    void save();
    Velkor::Gameplay::Missions::MissionManager* missions();

    std::map<std::string, const InventoryItem*> references_;
    Velkor::Data::InventoryData* inventoryData = nullptr; // owned by the record set for the whole run
    engine::Handle<Velkor::Gameplay::Missions::MissionManager> mission;
    std::vector<StorageItemInfo> local_;
};

template <class T>
requires std::is_class_v<T>
void Inventory::Take(const T* Item, int Count, std::function<void(const T*, int)> OnCompleted,
                     Failed OnFailed) {
    if (!Item) {
        if (OnFailed) OnFailed(TakeFailureReason::NoItem);
        return;
    }
    Take(
        Item->Key, Count,
        [OnCompleted](const InventoryItem* item, int n) {
            if (OnCompleted) OnCompleted(dynamic_cast<const T*>(item), n);
        },
        std::move(OnFailed));
}

template <class T>
void Inventory::Take(int slotIdx, int Count, std::function<void(const T*, int)> OnCompleted,
                     Failed OnFailed) {
    Take(
        slotIdx, Count,
        [OnCompleted](const InventoryItem* item, int n) {
            if (OnCompleted) OnCompleted(dynamic_cast<const T*>(item), n);
        },
        std::move(OnFailed));
}

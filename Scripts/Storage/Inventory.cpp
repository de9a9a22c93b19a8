/*
 * Keeps the player's items as a list of slots, each with a key, an item and a count, and runs the
 * screen that shows and sells them. The static calls find the storage of the scene through
 * Instance and pass on to its methods. Other code here reaches the slots through Items(), which
 * binds the saved record on first use and falls back to a list in memory. Adds and exchanges are
 * tested for room before the slots change, and takes put the counts back when they fall short.
 * Finished changes end in save().
 */
#include "Scripts/Storage/Inventory.h"

#include "framework/data/GameData.h"

#include "Scripts/Data/InventoryData.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/data/GameData.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>
#include <cstdint>
#include <set>

using Velkor::Gameplay::Missions::MissionManager;

namespace {

// Unknown saved keys are logged once per run each.
void logUnknownOnce(const std::string& key) {
    // The set outlives the Inventory object, so a new scene does not repeat the warning. The
    // insert reports true only for a key not seen before.
    static std::set<std::string> logged;
    if (logged.insert(key).second)
        engine::Log::Warning("Inventory: saved slot names unknown item '" + key +
                             "'; kept as saved, counted as nothing");
}

void pay(int64_t amount) {
    if (!Money::Main) return;
    // The balance takes int amounts, so a larger sum goes in parts: 5,000,000,000 is paid as
    // 2,147,483,647 twice and then 705,032,706.
    while (amount > 0) {
        const int step = amount > INT32_MAX ? INT32_MAX : static_cast<int>(amount);
        *Money::Main + step;
        amount -= step;
    }
}

template <class T> T* childComponent(engine::GameObject* g, std::initializer_list<int> path) {
    // Walks down by child index: the path {1, 0} means the first child of the second child. A
    // missing child anywhere on the way gives null, so callers test the result instead of the
    // layout.
    engine::Transform* t = g ? g->transform() : nullptr;
    for (int i : path) {
        if (!t || i >= t->childCount()) return nullptr;
        t = t->GetChild(i);
    }
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

} // namespace

std::vector<StorageItemInfo>& Inventory::Items() {
    // Binding is tried again on each call until a record is found. Until then the slots live in
    // local_, which save() does not write.
    if (!inventoryData) bind();
    return inventoryData ? inventoryData->Items : local_;
}

// Bound on first use as well as at start, so whatever starts first in a scene (the mission
// manager restoring its missions, say) already counts the saved slots.
void Inventory::bind() {
    inventoryData = Instance::Find<Velkor::Data::InventoryData>();
    if (!inventoryData) return;
    bool clamped = false;
    for (auto& slot : inventoryData->Items) {
        // Sync links the saved key to its item through references_, so that map has to be filled
        // first. A slot whose key is unknown stays non-empty with a null Item, which is why later
        // code tests both.
        slot.Sync(references_);
        if (!slot.IsEmpty() && !slot.Item) logUnknownOnce(slot.Key);
        // A stack above its item's limit is damage: the key stays, the count takes the limit.
        if (slot.Item && slot.Count > slot.Item->StackLimit()) {
            engine::Log::Error("Inventory: a saved slot holds " + std::to_string(slot.Count) + " of '" +
                               slot.Key + "', above its stack of " + std::to_string(slot.Item->StackLimit()) +
                               "; the stack is kept at its limit");
            slot.Count = slot.Item->StackLimit();
            clamped = true;
        }
    }
    const auto& method = Velkor::Data::GameData::SaveMethod;
    // The clamp changed the slots in memory only, so the save still holds the old counts. They are
    // copied aside here, before a later save() replaces them. With a limit of 20, a saved 50
    // becomes 20 in play and stays 50 in the copy.
    if (clamped && method.HasData && method.HasData(inventoryData->Key())) {
        const std::string aside = inventoryData->KeepAside(method.Load(inventoryData->Key()), "corrupt");
        if (!aside.empty()) engine::Log::Info("Inventory: the saved slots are kept as '" + aside + "'");
    }
}

void Inventory::Awake() {
    for (const InventoryItem* item : References) {
        if (!item) continue;
        // The first item with a key wins. The same item listed twice is harmless and is not
        // reported.
        auto [it, added] = references_.emplace(item->Key, item);
        if (!added && it->second != item)
            engine::Log::Error("Inventory: two items share the key '" + item->Key + "'; the first is used");
    }
    // Published only after the map is filled, so whoever finds the storage through Instance can
    // already have its keys resolved.
    Instance::Set<Inventory>(this);
}

void Inventory::Start() {
    mission = Instance::Find<MissionManager>();
    if (!inventoryData) bind();
    if (!inventoryData) engine::Log::Error("Inventory: no InventoryData record; the storage is not saved");
}

// Looks again while the manager is missing, as it may appear after Start. The result can still be
// null.
MissionManager* Inventory::missions() {
    if (!mission) mission = Instance::Find<MissionManager>();
    return mission.Get();
}

void Inventory::save() {
    if (inventoryData) inventoryData->Save();
}

// The text in what serves the log line alone. Callers must handle null, which means the call does
// nothing in a scene without a storage.
Inventory* Inventory::main(const char* what) {
    auto* inv = Instance::Find<Inventory>();
    if (!inv) engine::Log::Error(std::string("Inventory: no storage in this scene for ") + what);
    return inv;
}

// ---- counting ----

int64_t Inventory::GetItemCountID(const std::string& ID) const {
    int64_t total = 0;
    // Items() may bind the record and so is not const, hence the cast. Slots with an unknown item
    // have no Item and add nothing to the total.
    for (const auto& s : const_cast<Inventory*>(this)->Items())
        if (s.Item && s.Item->Key == ID && s.Count > 0) total += s.Count;
    return total;
}

int64_t Inventory::GetItemCountTag(const std::string& Tag) const {
    int64_t total = 0;
    for (const auto& s : const_cast<Inventory*>(this)->Items())
        if (s.Item && s.Count > 0 && s.Item->HasTag(Tag)) total += s.Count;
    return total;
}

// ---- adding ----

bool Inventory::place(std::vector<StorageItemInfo>& slots, const InventoryItem* item, int count) {
    // Either places the whole count or returns false with the slots untouched. The sums are 64-bit
    // because many slots times a large limit can pass the range of an int.
    const int64_t limit = item->StackLimit();
    const int64_t want = count < 0 ? 0 : count;
    // Room first, so that an add that cannot fit changes nothing.
    int64_t room = 0;
    for (const auto& s : slots) {
        if (s.Item == item && !s.IsEmpty())
            room += std::max<int64_t>(0, limit - s.Count);
        else if (s.IsEmpty())
            room += limit;
    }
    // Slots not yet in the list count as free room too, up to MAX_SLOT_COUNT.
    room += std::max<int64_t>(0, MAX_SLOT_COUNT - static_cast<int64_t>(slots.size())) * limit;
    if (room < want) return false;
    int left = static_cast<int>(want);
    // Stacks already begun are topped up before an empty slot is used. With a limit of 20, one
    // slot holding 15 and one empty slot, adding 22 puts 5 in the first and 17 in the second.
    for (auto& s : slots) {
        if (left == 0) break;
        if (s.Item != item || s.IsEmpty()) continue;
        const int put = std::min<int>(left, static_cast<int>(std::max<int64_t>(0, limit - s.Count)));
        s.Count += put;
        left -= put;
    }
    for (std::size_t i = 0; left > 0 && i < static_cast<std::size_t>(MAX_SLOT_COUNT); ++i) {
        // The list grows one slot at a time, and the reference below is taken after that, since
        // growing may move the slots in memory.
        if (i == slots.size()) slots.emplace_back();
        auto& s = slots[i];
        if (!s.IsEmpty()) continue;
        s.Set(item);
        const int put = std::min<int>(left, static_cast<int>(limit));
        s.Count = put;
        left -= put;
    }
    return true;
}

bool Inventory::CanAdd(const std::vector<const InventoryItem*>& units) {
    // The units are placed one after another in a copy, so each finds the room the earlier ones
    // left. Null entries are skipped, and the real slots do not change.
    std::vector<StorageItemInfo> trial = Items();
    for (const InventoryItem* item : units)
        if (item && !place(trial, item, 1)) return false;
    return true;
}

// Works directly on the slots it is given and may leave them half changed when it returns false,
// so callers pass a copy. All takes come before the gives, which lets an exchange succeed in a
// full storage.
bool Inventory::trialMove(std::vector<StorageItemInfo>& slots, const std::vector<MoveUnits>& takes,
                          const std::vector<MoveUnits>& gives) {
    for (const auto& t : takes) {
        if (!t.Item || t.Count < 0) return false;
        int left = t.Count;
        // A Slot of zero or more means that slot alone: asking for 5 from a slot holding 3 fails
        // even if another slot has more. A negative Slot takes from the matching slots in list
        // order.
        if (t.Slot >= 0) {
            if (t.Slot >= static_cast<int>(slots.size())) return false;
            auto& s = slots[static_cast<size_t>(t.Slot)];
            if (s.IsEmpty() || s.Item != t.Item || s.Count < left) return false;
            s.Count -= left;
            left = 0;
        }
        for (auto& s : slots) {
            if (left == 0) break;
            if (s.IsEmpty() || s.Item != t.Item || s.Count <= 0) continue;
            const int n = std::min(left, s.Count);
            s.Count -= n;
            left -= n;
        }
        if (left > 0) return false;
        // Emptied slots are cleared here so that place can use them for another item.
        for (auto& s : slots)
            if (s.Item && s.Count <= 0) s.Set(nullptr);
    }
    for (const auto& g : gives)
        if (!g.Item || g.Count < 0 || !place(slots, g.Item, g.Count)) return false;
    return true;
}

bool Inventory::CanMove(const std::vector<MoveUnits>& takes, const std::vector<MoveUnits>& gives) {
    std::vector<StorageItemInfo> trial = Items();
    return trialMove(trial, takes, gives);
}

// The exchange is carried out on a copy and swapped in whole, so a refusal leaves the storage as
// it was and nothing is saved or logged.
bool Inventory::ApplyMove(const std::vector<MoveUnits>& takes, const std::vector<MoveUnits>& gives) {
    auto& slots = Items();
    std::vector<StorageItemInfo> trial = slots;
    if (!trialMove(trial, takes, gives)) return false;
    slots = std::move(trial);
    for (auto& s : slots)
        s.Sync(references_);
    for (const auto& t : takes)
        engine::Transcript::Write("storage-take " + t.Item->Key + " " + std::to_string(t.Count) + " total " +
                                  std::to_string(GetItemCountID(t.Item->Key)));
    // The totals are read after the whole exchange, so an item both taken and given shows its
    // final total in both lines. Mission events are raised for the gives only.
    for (const auto& g : gives) {
        engine::Transcript::Write("storage-add " + g.Item->Key + " " + std::to_string(g.Count) + " total " +
                                  std::to_string(GetItemCountID(g.Item->Key)));
        raiseHeld(g.Item);
    }
    save();
    return true;
}

// Adds the whole count or nothing. A negative count is treated as zero, which still succeeds and
// runs OnSuccess.
bool Inventory::AddItem(const InventoryItem* item, int count, std::function<void()> OnSuccess) {
    if (!item) {
        engine::Log::Error("Inventory: add of no item");
        return false;
    }
    const int want = count < 0 ? 0 : count;
    if (!place(Items(), item, want)) {
        engine::Log::Warning("Inventory: no room for " + std::to_string(want) + " " + item->Key +
                             "; nothing added");
        engine::Transcript::Write("storage-full " + item->Key + " " + std::to_string(want));
        return false;
    }
    // The units are already in their slots here, but the mission events and save() are still to
    // come. InventoryItem::Purchase charges the price in this callback.
    if (OnSuccess) OnSuccess();
    engine::Transcript::Write("storage-add " + item->Key + " " + std::to_string(want) + " total " +
                              std::to_string(GetItemCountID(item->Key)));
    raiseHeld(item);
    save();
    return true;
}

// Announces the totals now held, not the number just added. Holding 3 of key "corn" raises
// PlayerHas_corn_3; if another item shares its tag "bait" and there are 2 of it,
// PlayerHasTag_bait_5 follows. Tags keep their own letter case in the event, although counting
// ignores case.
void Inventory::raiseHeld(const InventoryItem* item) {
    MissionManager* m = missions();
    if (!m) return;
    m->RegisterEvent("PlayerHas_" + item->Key + "_" + std::to_string(GetItemCountID(item->Key)));
    for (const auto& tag : item->GetTags())
        m->RegisterEvent("PlayerHasTag_" + tag + "_" + std::to_string(GetItemCountTag(tag)));
}

// ---- taking ----

void Inventory::finishTake() {
    // Run after a take has called back. The list is fetched anew, as a callback may have changed
    // it. Slots with an unknown item are not cleared, whatever their count, because Item is null
    // there; their keys stay for the save.
    for (auto& s : Items()) {
        if (s.Item && s.Count <= 0) s.Set(nullptr);
        s.Sync(references_);
    }
    save();
}

// Takes from the matching slots in list order, or restores them all. From slots of 4 and 3, a
// request for 5 takes 4 and 1; a request for 10 finds only 7, puts both counts back and reports
// NotEnough.
void Inventory::TakeItem(const std::string& ItemKey, int Count, Completed OnCompleted, Failed OnFailed) {
    if (Count <= 0) {
        // Asking for nothing counts as done, and the callback gets a null item here, so it has to
        // accept one.
        if (OnCompleted) OnCompleted(nullptr, 0);
        return;
    }
    auto& slots = Items();
    std::vector<int> noted;
    noted.reserve(slots.size());
    for (const auto& s : slots)
        noted.push_back(s.Count);
    int taken = 0;
    const InventoryItem* item = nullptr;
    for (auto& s : slots) {
        if (taken == Count) break;
        if (!s.Item || s.Item->Key != ItemKey || s.Count <= 0) continue;
        item = s.Item;
        const int n = std::min(Count - taken, s.Count);
        s.Count -= n;
        taken += n;
    }
    if (taken == Count) {
        engine::Transcript::Write("storage-take " + ItemKey + " " + std::to_string(taken) + " total " +
                                  std::to_string(GetItemCountID(ItemKey)));
        // While this callback runs, a slot just emptied still names its item with a count of zero;
        // finishTake clears it afterwards.
        if (OnCompleted) OnCompleted(item, taken);
    } else {
        // Restoring by index works because no slot is added or removed between noting the counts
        // and this point. It is done before OnFailed, which therefore sees the old counts.
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i].Count = noted[i];
        if (OnFailed) OnFailed(taken == 0 ? TakeFailureReason::NoItem : TakeFailureReason::NotEnough);
    }
    finishTake();
}

// Takes from one slot only and does not look at others holding the same item. The first three
// refusals return before finishTake, so they save nothing. A negative count is taken as zero and
// completes with the slot's item.
void Inventory::TakeItem(int SlotIdx, int Count, Completed OnCompleted, Failed OnFailed) {
    auto& slots = Items();
    if (SlotIdx < 0 || SlotIdx >= static_cast<int>(slots.size())) {
        if (OnFailed) OnFailed(TakeFailureReason::IndexOutOfRange);
        return;
    }
    auto& s = slots[SlotIdx];
    // Covers an empty slot and also one whose saved key is unknown.
    if (!s.Item) {
        if (OnFailed) OnFailed(TakeFailureReason::NoItem);
        return;
    }
    if (s.Count <= 0) {
        if (OnFailed) OnFailed(TakeFailureReason::NotEnough);
        return;
    }
    const InventoryItem* item = s.Item;
    const int want = std::max(0, Count);
    if (s.Count < want) {
        if (OnFailed) OnFailed(TakeFailureReason::NotEnough);
    } else {
        s.Count -= want;
        engine::Transcript::Write("storage-take " + item->Key + " " + std::to_string(want) + " total " +
                                  std::to_string(GetItemCountID(item->Key)));
        if (OnCompleted) OnCompleted(item, want);
    }
    finishTake();
}

// The units may come from different items. With slots of 4 A, 3 B and 2 A under one tag, a request
// for 8 takes 4, 3 and 1 and hands over a group of 5 A and 3 B. A count of zero or less completes
// with an empty group.
void Inventory::TakeItemByTag(const std::string& ItemTag, int Count,
                              std::function<void(ItemGroup)> OnCompleted, Failed OnFailed) {
    auto& slots = Items();
    std::vector<int> noted;
    noted.reserve(slots.size());
    for (const auto& s : slots)
        noted.push_back(s.Count);
    ItemGroup group;
    int taken = 0;
    const int want = std::max(0, Count);
    for (auto& s : slots) {
        if (taken == want) break;
        if (!s.Item || s.Count <= 0 || !s.Item->HasTag(ItemTag)) continue;
        const int n = std::min(want - taken, s.Count);
        s.Count -= n;
        taken += n;
        // Units are merged by key, so an item spread over several slots appears once in the group.
        auto it = std::find_if(group.Items.begin(), group.Items.end(),
                               [&](const TakedItem& t) { return t.Item->Key == s.Item->Key; });
        if (it == group.Items.end())
            group.Items.push_back({s.Item, n});
        else
            it->Count += n;
    }
    if (taken == want) {
        for (const auto& t : group.Items)
            engine::Transcript::Write("storage-take " + t.Item->Key + " " + std::to_string(t.Count) +
                                      " total " + std::to_string(GetItemCountID(t.Item->Key)));
        if (OnCompleted) OnCompleted(group);
    } else {
        // As in the take by key, the noted counts go back before the failure is reported.
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i].Count = noted[i];
        if (OnFailed) OnFailed(taken == 0 ? TakeFailureReason::NoItem : TakeFailureReason::NotEnough);
    }
    finishTake();
}

// ---- statics ----

bool Inventory::Add(const InventoryItem* Item, int Count, std::function<void()> OnSuccess) {
    // False means that no storage was found or that the units did not fit; OnSuccess runs in
    // neither case.
    auto* inv = main("Add");
    return inv && inv->AddItem(Item, Count, std::move(OnSuccess));
}
void Inventory::Take(const std::string& ItemKey, int Count, Completed OnCompleted, Failed OnFailed) {
    if (auto* inv = main("Take")) inv->TakeItem(ItemKey, Count, std::move(OnCompleted), std::move(OnFailed));
}
void Inventory::Take(const InventoryItem* Item, int Count) {
    // The outcome goes unreported, as both callbacks are empty. Callers who need to know use the
    // overload with the key.
    if (Item) Take(Item->Key, Count, {}, {});
}
void Inventory::Take(int SlotIndex, int Count, Completed OnCompleted, Failed OnFailed) {
    if (auto* inv = main("Take"))
        inv->TakeItem(SlotIndex, Count, std::move(OnCompleted), std::move(OnFailed));
}
void Inventory::TakeByTag(const std::string& ItemTag, int Count, std::function<void(ItemGroup)> OnCompleted,
                          Failed OnFailed) {
    if (auto* inv = main("TakeByTag"))
        inv->TakeItemByTag(ItemTag, Count, std::move(OnCompleted), std::move(OnFailed));
}
const InventoryItem* Inventory::Ref(const std::string& ItemKey) {
    auto* inv = main("Ref");
    if (!inv) return nullptr;
    // Searches the items listed in References, not the whole asset database, so an asset left out
    // of that list gives null here.
    auto it = inv->references_.find(ItemKey);
    return it == inv->references_.end() ? nullptr : it->second;
}
void Inventory::Show() {
    Show(ShowCondition{}, ClickCallback{});
}
void Inventory::Show(ShowCondition condition) {
    Show(std::move(condition), ClickCallback{});
}
void Inventory::Show(ClickCallback OnItemClicked) {
    Show(ShowCondition{}, std::move(OnItemClicked));
}
// The shorter overloads all end here. An empty condition shows all known items, and an empty click
// callback leaves clicks to ShowClickedItem.
void Inventory::Show(ShowCondition condition, ClickCallback OnItemClicked) {
    if (auto* inv = main("Show")) inv->ShowMenu(std::move(condition), std::move(OnItemClicked));
}
void Inventory::Refresh() {
    if (auto* inv = main("Refresh")) inv->TryRefresh();
}
void Inventory::CloseStorage() {
    if (auto* inv = main("Close")) inv->CloseMenu();
}
void Inventory::OnClosedAction(std::function<void()> action) {
    if (auto* inv = main("OnClosedAction")) inv->AddOnClosedAction(std::move(action));
}

// ---- the screen ----

engine::GameObject* Inventory::MenuObject() const {
    return StorageMenu ? StorageMenu.Get() : gameObject();
}

// Drops empty slots from the end only, because removing one in the middle would shift the indexes
// of those after it. A list of A, empty, B, empty becomes A, empty, B. One slot is kept even if it
// is empty.
void Inventory::ClearUnusedSlot() {
    auto& slots = Items();
    while (slots.size() > 1 && slots.back().IsEmpty())
        slots.pop_back();
}

// Rebuilds the grid from scratch. The condition and the click callback are stored before the
// layout is checked, and the cell listeners read the stored callback when clicked.
void Inventory::ShowMenu(ShowCondition condition, ClickCallback OnItemClicked) {
    Open();
    LastShowCondition = condition;
    LastClickCallback = OnItemClicked;
    ClearUnusedSlot();
    engine::Transform* list = ItemSlotList.Get();
    if (!list || !SlotPrefab) {
        engine::Log::Error("Inventory: the storage screen has no slot list or cell template");
        return;
    }
    // The old cells leave the layout at once; their destruction waits for the frame's end.
    for (int i = 0; i < list->childCount(); ++i) {
        list->GetChild(i)->gameObject()->SetActive(false);
        engine::Destroy(list->GetChild(i)->gameObject());
    }
    const auto& slots = Items();
    // A short list is filled up with blank cells to MIN_CELL_COUNT. Cells past the end of the
    // slots get a null slot below.
    const int cells = std::max<int>(MIN_CELL_COUNT, static_cast<int>(slots.size()));
    engine::Handle<Inventory> self(this);
    int shownCount = 0;
    for (int i = 0; i < cells; ++i) {
        engine::GameObject* cell = engine::Instantiate(SlotPrefab, list);
        if (!cell) continue;
        cell->SetName("Slot" + std::to_string(i));
        auto* button = cell->GetComponent<engine::ui::Button>();
        // The cell template must have its icon as first child and its count label as second. A
        // cell lacking either is still shown without it.
        auto* icon = childComponent<engine::ui::Image>(cell, {0});
        auto* label = childComponent<engine::ui::Text>(cell, {1});
        const StorageItemInfo* slot = i < static_cast<int>(slots.size()) ? &slots[i] : nullptr;
        // A filtered item leaves a blank cell in its place, so the cell number stays equal to the
        // slot index.
        const bool shown = slot && !slot->IsEmpty() && slot->Item && (!condition || condition(slot->Item));
        if (!shown) {
            if (button) button->onClick.RemoveAllListeners();
            if (icon) icon->gameObject()->SetActive(false);
            if (label) label->gameObject()->SetActive(false);
            continue;
        }
        ++shownCount;
        if (icon) {
            icon->gameObject()->SetActive(true);
            icon->sprite = slot->Item->Icon;
        }
        if (label) {
            // A single unit shows no number.
            label->gameObject()->SetActive(slot->Count > 1);
            label->text = std::to_string(slot->Count);
        }
        if (button)
            button->onClick.AddListener(this, [self, i] {
                if (!self) return;
                auto& now = self->Items();
                if (i >= static_cast<int>(now.size()) || !now[i].Item) return;
                if (self->LastClickCallback)
                    self->LastClickCallback(StorageClickedItemInfo(now[i].Item, now[i].Count, i));
                else
                    self->ShowClickedItem(i);
            });
    }
    if (engine::ui::Text* empty = EmptyText.Get()) {
        // The text stands in for the grid: empty cells under it would only hide it.
        list->gameObject()->SetActive(shownCount > 0);
        empty->gameObject()->SetActive(shownCount == 0);
        // A filtered view says that nothing of the kind is held, while the full view says that the
        // storage is empty.
        empty->text = condition ? EmptyKind : EmptyAll;
    }
    engine::Transcript::Write("storage-shown " + std::to_string(cells) + " cells");
}

void Inventory::CloseMenu() {
    SetActive(false);
    if (StorageMenu) StorageMenu->SetActive(false);
    if (ClickedItemMenu) ClickedItemMenu->SetActive(false);
    if (auto* manager = Instance::Find<Velkor::UI::MenuManager>()) manager->OnMenuClosed(this);
    OnClosed.Invoke();
    // Cleared after the call, so an action registered for one closing does not run again at the
    // next.
    OnClosed.Clear();
}

// An item that is not Sellable gets the plain detail panel. Others get a popup whose sell button
// opens a second one asking for confirmation, and only that one leads to sell().
void Inventory::ShowClickedItem(int index) {
    auto& slots = Items();
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[index].Item) return;
    const InventoryItem* item = slots[index].Item;
    const int count = slots[index].Count;
    using Velkor::UI::MenuManager;
    using Velkor::UI::PopupMenuType;
    if (!item->Sellable) {
        if (!ClickedItemMenu) return;
        ClickedItemMenu->SetActive(true);
        // The panel's layout is fixed by these paths: the name at {1, 0}, the icon at {1, 1, 0}
        // and the count at {1, 1, 1}.
        if (auto* name = childComponent<engine::ui::Text>(ClickedItemMenu.Get(), {1, 0}))
            name->text = item->Name;
        if (auto* icon = childComponent<engine::ui::Image>(ClickedItemMenu.Get(), {1, 1, 0}))
            icon->sprite = item->Icon;
        if (auto* label = childComponent<engine::ui::Text>(ClickedItemMenu.Get(), {1, 1, 1}))
            label->text = std::to_string(count);
        return;
    }
    engine::Handle<Inventory> self(this);
    MenuManager::Popup(
        PopupMenuType::IconButton, "Informasi Item", item->Name, item->Icon, "Jual", "Batal",
        [self, index, item] {
            if (!self) return;
            auto& now = self->Items();
            // Counted again when the first popup is answered, as the stack may have changed since.
            // If the slot now holds something else, the question shows 0. A stack of 3 at a
            // MoneyPrice of 12,000 is offered for 36,000.
            const int shownCount =
                index < static_cast<int>(now.size()) && now[index].Item == item ? now[index].Count : 0;
            const std::string text = "Jual " + std::to_string(shownCount) + " " + item->Name + " seharga " +
                                     Velkor::Core::Extensions::InGameCurrencyExtension::ToMoney(
                                         static_cast<int64_t>(shownCount) * item->MoneyPrice) +
                                     "?";
            MenuManager::Popup(
                PopupMenuType::TextButton, "Jual", text, "", "Jual", "Batal",
                [self, index, item] {
                    if (self) self->sell(index, item);
                },
                [] {});
        },
        nullptr);
}

void Inventory::sell(int slotIndex, const InventoryItem* shown) {
    using Velkor::UI::MenuManager;
    using Velkor::UI::PopupMenuType;
    auto& slots = Items();
    // The slot is compared with the item that was shown, so that a stack moved or replaced while
    // the popups were open is not sold by mistake.
    const bool same =
        slotIndex >= 0 && slotIndex < static_cast<int>(slots.size()) && slots[slotIndex].Item == shown;
    // The whole stack is sold, as it stands at the confirmation.
    const int count = same ? slots[slotIndex].Count : 0;
    auto fail = [shown, count](TakeFailureReason) {
        MenuManager::Popup(PopupMenuType::Text, "Gagal",
                           "Gagal Menjual " + std::to_string(count) + " " + shown->AssetKey() +
                               ", Terjadi Kesalahan Teknis");
    };
    if (!same) {
        fail(TakeFailureReason::NoItem);
        return;
    }
    TakeItem(
        slotIndex, count,
        [this](const InventoryItem* item, int taken) {
            // The money follows the units really taken, in 64 bits: 5 units at 1,000 pay 5,000. A
            // negative price pays nothing.
            const int64_t amount = static_cast<int64_t>(taken) * std::max(0, item->MoneyPrice);
            pay(amount);
            engine::Transcript::Write("storage-sale " + item->Key + " " + std::to_string(taken) + " money " +
                                      std::to_string(amount));
            TryRefresh();
        },
        fail);
}

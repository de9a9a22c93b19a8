/*
 * Moves fish, food, skins and capacity between the saved record and the tanks of the pond map.
 * Start copies each owned entry into the tank with the same index and starts that tank a frame
 * later; SaveTank copies the other way, for the auto-save in Update and for the final commit in
 * OnDestroy. Record entries, tanks and unlock placeholders share one index, so the order of the
 * three lists must stay the same. The loaded_ flag guards both directions: until Start has
 * finished, mission queries get no live tanks and OnDestroy writes none back.
 */
#include "Scripts/Lumbo/FishTankManager.h"

#include "Scripts/Data/FishTankData.h"
#include "Scripts/Data/MissionProgressRules.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FishTankUnlock.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/ScriptableObjects/TerpalItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"

#include <cmath>

using Rivadan::Gameplay::CrossSceneMessage;
using Velkor::Data::FishTankData;

// Gives -1 when either the message carrier or the message is absent. Start accepts values from 0
// up, so -1 leaves its own CrossMapLastTime as it was.
float FishTankManager::TerpalTime() {
    auto* messages = Instance::Find<CrossSceneMessage>();
    if (!messages) return -1;
    if (const float* t = messages->GetMessageAs<float>("TerpalTime")) return *t;
    return -1;
}

// With now 500 and leftAt 380 the span is 120 s; with now 100 it would be -280, which gives 0. The
// cap is 7 * 24 * 3600 = 604800 s.
float FishTankManager::CatchUpSpan(float now, float leftAt, const char* who) {
    // Written as a negated comparison so that NaN fails it too, along with zero and negative
    // times.
    if (!(leftAt > 0) || !std::isfinite(leftAt) || !std::isfinite(now)) return 0;
    const float span = now - leftAt;
    if (span < 0) {
        engine::Log::Warning(std::string(who) + ": the pond map was left in the future (" +
                             std::to_string(span) + " s); no catch-up");
        return 0;
    }
    if (span > MAX_CATCH_UP_SECONDS) {
        engine::Log::Warning(std::string(who) + ": " + std::to_string(span) +
                             " s away is more than a clock allows; " + "catching up " +
                             std::to_string(MAX_CATCH_UP_SECONDS) + " s");
        return MAX_CATCH_UP_SECONDS;
    }
    return span;
}

void FishTankManager::Awake() {
    Instance::Set(this);
    // The hook is global and can outlive this manager, so it holds a handle, which reads as null
    // once the object is gone, instead of a bare pointer.
    engine::Handle<FishTankManager> self(this);
    // Until its tanks are loaded the record answers, as on the maps without tanks.
    MissionProgressRules::LiveTanks = [self]() -> const ITankStock* {
        return self && self->loaded_ ? self.Get() : nullptr;
    };
}

void FishTankManager::Start() {
    const float left = TerpalTime();
    if (left >= 0) CrossMapLastTime = left;

    // Without a record this returns before loaded_ is set, so OnDestroy later has no tanks to
    // save.
    auto* record = Instance::Find<FishTankData>();
    if (!record) {
        engine::Log::Error("FishTankManager: no FishTankData record; the tanks stay as built");
        CrossMapLastTime = -1;
        return;
    }
    // An empty record means no tank is owned yet: the first one is free, and is saved at once so
    // that entry 0 exists before the loop below.
    if (record->FishTanks.empty()) {
        Velkor::Data::FishTankData::FishTankInfo first;
        first.SkinKey = "TerpalDefault";
        first.Capacity = 5;
        record->FishTanks.push_back(first);
        record->Save();
    }
    // Bounds the loop by both lists. With 4 entries and 3 tanks, entries 0 to 2 are loaded and
    // entry 3 stays untouched in the record.
    const size_t owned = std::min(record->FishTanks.size(), FishTanks.size());
    if (record->FishTanks.size() > FishTanks.size())
        engine::Log::Warning("FishTankManager: the record holds " + std::to_string(record->FishTanks.size()) +
                             " tanks, the map has " + std::to_string(FishTanks.size()) +
                             " sites; the rest are kept");
    for (size_t i = 0; i < owned; ++i) {
        FishTank* tank = FishTanks[i].Get();
        if (!tank) continue;
        // False keeps Unlock from calling Init: growth must not run before the saved contents are
        // in place. The delayed call below does it instead.
        if (i < Unlocks.size() && Unlocks[i])
            Unlocks[i]->Unlock(false);
        else
            tank->gameObject()->SetActive(true);
        const auto& entry = record->FishTanks[i];
        tank->FoodCount = entry.FoodCount;
        tank->Capacity = entry.Capacity;
        // Handed on only when a leaving time is known; otherwise the tank keeps its own value.
        if (CrossMapLastTime > 0) tank->CrossMapLastTime = CrossMapLastTime;
        // The lists are emptied first, so fish already in the tank are not added to the saved ones
        // and then written back with them.
        tank->SmallFishs.clear();
        tank->BigFishs.clear();
        tank->UnknownSmallFishs.clear();
        tank->UnknownBigFishs.clear();
        for (const auto& s : entry.SmallFishs) {
            if (const auto* item = Inventory::Ref<SmallFishItem>(s.Key)) {
                // Only the key and GrowTime come from the record. FeedTime restarts at 0 and the
                // id is new, so neither can be matched with an earlier visit.
                FishTank::FishInfo info;
                info.Fish = item;
                info.GrowTime = s.GrowTime;
                tank->Identify(info);
                tank->SmallFishs.push_back(info);
            } else {
                engine::Log::Warning("FishTankManager: tank " + std::to_string(i) + " holds unknown fry " +
                                     s.Key + "; kept in the record");
                tank->UnknownSmallFishs.emplace_back(s.Key, s.GrowTime);
            }
        }
        for (const auto& key : entry.BigFishs) {
            if (const auto* item = Inventory::Ref<BigFishItem>(key)) {
                tank->BigFishs.push_back(item);
            } else {
                engine::Log::Warning("FishTankManager: tank " + std::to_string(i) + " holds unknown fish " +
                                     key + "; kept in the record");
                tank->UnknownBigFishs.push_back(key);
            }
        }
        if (const auto* skin = Inventory::Ref<TerpalItem>(entry.SkinKey))
            tank->Skin = skin;
        else if (!entry.SkinKey.empty())
            engine::Log::Warning("FishTankManager: unknown tarpaulin " + entry.SkinKey +
                                 "; the tank keeps its own");
        engine::Handle<FishTank> handle(tank);
        // Runs after this loop has filled the tank. The skin is applied without saving, since it
        // was just read, and Init comes last because it lets growth begin. The handle covers a
        // tank destroyed in the meantime.
        Delay::NextFrame(this, [handle] {
            if (FishTank* t = handle.Get()) {
                t->SetSkin(t->Skin, false);
                t->Init();
            }
        });
    }
    UpdateUnlockers();
    // The leaving time has been passed to the tanks and is spent; -1 marks that none is pending.
    CrossMapLastTime = -1;
    loaded_ = true;
}

// Time adds up over frames until it reaches AUTOSAVE_SECONDS. Inactive tanks and tanks without fry
// are skipped, and each tank saved here makes its own commit. Changes in a skipped tank are still
// picked up by OnDestroy.
void FishTankManager::Update() {
    TankSaveTime += engine::Time::deltaTime();
    if (TankSaveTime < AUTOSAVE_SECONDS) return;
    for (auto& h : FishTanks)
        if (FishTank* t = h.Get(); t && t->gameObject()->activeInHierarchy() && !t->SmallFishs.empty())
            SaveTank(t, true);
    TankSaveTime = 0;
}

void FishTankManager::OnDestroy() {
    // Growth since the last auto-save goes with the map otherwise: every loaded tank, one commit.
    if (auto* record = loaded_ ? Instance::Find<FishTankData>() : nullptr) {
        bool any = false;
        for (auto& h : FishTanks)
            if (FishTank* t = h.Get(); t && IndexOf(t) < static_cast<int>(record->FishTanks.size())) {
                SaveTank(t, false);
                any = true;
            }
        if (any) record->Save();
    }
    // Sent even when nothing was loaded. It must be the same clock that CatchUpSpan's caller
    // passes as now, or the difference means nothing.
    if (auto* messages = Instance::Find<CrossSceneMessage>())
        messages->Send("TerpalTime", engine::Time::realtimeSinceStartup());
    // Cleared only while the hook still answers with this manager, so a hook installed by another
    // one stays in place.
    if (MissionProgressRules::LiveTanks && MissionProgressRules::LiveTanks() == this)
        MissionProgressRules::LiveTanks = nullptr;
}

int FishTankManager::IndexOf(const FishTank* tank) const {
    for (size_t i = 0; i < FishTanks.size(); ++i)
        if (FishTanks[i].Get() == tank) return static_cast<int>(i);
    return -1;
}

int FishTankManager::IndexOf(const FishTankUnlock* unlock) const {
    for (size_t i = 0; i < Unlocks.size(); ++i)
        if (Unlocks[i].Get() == unlock) return static_cast<int>(i);
    return -1;
}

// Rebuilds the whole entry from the tank, so whatever the tank does not hold disappears from the
// record. With saveToPrefs false only the record in memory changes, and the caller must call Save
// itself, as OnDestroy does once for all tanks.
void FishTankManager::SaveTank(FishTank* tank, bool saveToPrefs) {
    auto* record = Instance::Find<FishTankData>();
    const int i = IndexOf(tank);
    if (!record || !tank || i < 0) return;
    if (static_cast<size_t>(i) >= record->FishTanks.size()) {
        // Only owned tanks have entries; entries are added in site order by a purchase.
        engine::Log::Warning("FishTankManager: tank " + std::to_string(i) + " is not owned; not saved");
        return;
    }
    auto& entry = record->FishTanks[static_cast<size_t>(i)];
    // Recognised fish go first and the unknown keys after them, so the saved order can differ from
    // the order that was loaded.
    entry.BigFishs.clear();
    for (const auto* b : tank->BigFishs)
        if (b) entry.BigFishs.push_back(b->Key);
    for (const auto& key : tank->UnknownBigFishs)
        entry.BigFishs.push_back(key);
    entry.SmallFishs.clear();
    for (const auto& f : tank->SmallFishs)
        if (f.Fish) entry.SmallFishs.push_back({f.Fish->Key, f.GrowTime});
    for (const auto& [key, grow] : tank->UnknownSmallFishs)
        entry.SmallFishs.push_back({key, grow});
    entry.FoodCount = tank->FoodCount;
    // A tank without a skin leaves the saved key alone.
    if (tank->Skin) entry.SkinKey = tank->Skin->Key;
    entry.Capacity = tank->Capacity;
    if (saveToPrefs) record->Save();
}

// The number of owned tanks is also the index of the next site for sale: with 2 owned, Unlocks[2]
// is shown. Once every site is owned the index is past the end and nothing happens. A purchase
// must add its entry before calling this.
void FishTankManager::UpdateUnlockers() {
    auto* record = Instance::Find<FishTankData>();
    if (!record) return;
    const size_t next = record->FishTanks.size();
    if (next < Unlocks.size())
        if (FishTankUnlock* u = Unlocks[next].Get()) u->gameObject()->SetActive(true);
}

namespace {
// One active tank has to meet the count alone, with fry and grown fish counted apart. For a Count
// of 5, a tank with 3 fry and 2 grown fish does not qualify, nor do two tanks with 3 fry each. A
// Count of 0 is met by the first active tank.
template <class Test>
bool anyTankHolds(const std::vector<engine::Handle<FishTank>>& tanks, int Count, Test test) {
    for (const auto& h : tanks) {
        const FishTank* t = h.Get();
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        int fry = 0, grown = 0;
        for (const auto& f : t->SmallFishs)
            fry += f.Fish && test(f.Fish);
        for (const auto* b : t->BigFishs)
            grown += b && test(b);
        if (fry >= Count || grown >= Count) return true;
    }
    return false;
}
} // namespace

bool FishTankManager::HasFish(const std::string& fishKey, int Count) const {
    return anyTankHolds(FishTanks, Count, [&](const InventoryItem* i) { return i->Key == fishKey; });
}

bool FishTankManager::HasFishTag(const std::string& tag, int Count) const {
    return anyTankHolds(FishTanks, Count, [&](const InventoryItem* i) { return i->HasTag(tag); });
}

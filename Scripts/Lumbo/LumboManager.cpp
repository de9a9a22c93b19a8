/*
 * Copies the saved pond entries onto the scene's ponds and booths, and writes the live state back
 * into the same entries. Start runs SyncLumbo for the sites that have an entry; it fills the
 * pond's fields at once and leaves building the look to the next frame. What a sync cannot resolve
 * goes into unapplied_, which is indexed like Lumbos, and writePond merges it back on a save. A
 * site is written only if it has an entry and was synced, so a sync has to come before any save.
 */
#include "Scripts/Lumbo/LumboManager.h"

#include "Scripts/Data/LumboData.h"
#include "Scripts/Lumbo/LocketCashier.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/ChairSkinItem.h"
#include "Scripts/ScriptableObjects/GateSkinItem.h"
#include "Scripts/ScriptableObjects/LoketSkinItem.h"
#include "Scripts/ScriptableObjects/LumboSkinItem.h"
#include "Scripts/ScriptableObjects/RoofSkinItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"

using namespace engine;
using Velkor::Data::LumboData;

namespace {

// Either handle may be empty, so a site without a booth or a stall is passed over. The pond itself
// is not switched here.
void showSiteObjects(const LumboManager::LumboInfo& site, bool shown) {
    if (Loket* l = site.Loket.Get()) l->gameObject()->SetActive(shown);
    if (GameObject* w = site.Warung.Get()) w->SetActive(shown);
}

} // namespace

void LumboManager::Awake() {
    Instance::Set(this);
}

// Looked up on each call and null when no record is registered. writePond and writeBooth use the
// result unchecked, so their callers ask IsUnlocked first, which is false without a record.
LumboData* LumboManager::data() const {
    return Instance::Find<LumboData>();
}

void LumboManager::Start() {
    // Resets every site to unsynced, which blocks its saves until its own SyncLumbo has run.
    unapplied_.assign(Lumbos.size(), {});
    LumboData* record = data();
    const size_t entries = record ? record->LumboInfos.size() : 0;
    if (!record) Log::Error("LumboManager: no pond record; every site stays locked");
    if (entries > Lumbos.size())
        Log::Warning("LumboManager: the pond record has " + std::to_string(entries) +
                     " ponds but the map only " + std::to_string(Lumbos.size()) +
                     " sites; the extra entries are kept as saved");
    // With 5 sites and 3 entries, sites 3 and 4 are hidden here and sites 0 to 2 are synced below;
    // those show their booth and stall in the delayed step of the sync.
    for (size_t i = 0; i < Lumbos.size(); ++i)
        if (i >= entries) showSiteObjects(Lumbos[i], false);
    for (size_t i = 0; i < entries && i < Lumbos.size(); ++i)
        SyncLumbo(static_cast<int>(i), *record);
}

// Bounded by both lists: with 5 sites and 3 entries index 3 is locked, and with 2 sites and 3
// entries index 2 is refused too.
bool LumboManager::IsUnlocked(int idx) const {
    const LumboData* record = data();
    return record && idx >= 0 && idx < static_cast<int>(Lumbos.size()) &&
           idx < static_cast<int>(record->LumboInfos.size());
}

bool LumboManager::IsStandIn(const Lumbo* pond, Vector2Int spot, bool chair) const {
    const int site = SiteOf(pond);
    if (site < 0 || site >= static_cast<int>(unapplied_.size())) return false;
    auto it = pond->Chair_Roofs.find(spot);
    if (it == pond->Chair_Roofs.end()) return false;
    for (const auto& s : unapplied_[static_cast<size_t>(site)].spots) {
        if (s.x != spot.x || s.y != spot.y) continue;
        if (chair) return !s.chairKey.empty() && it->second.Chair_Item == s.chairAtSync;
        return !s.roofKey.empty() && it->second.Roof_Item == s.roofAtSync;
    }
    return false;
}

// Clearing the key is enough, because IsStandIn and writePond both test it before they compare
// items. The other half of the spot keeps its own key.
void LumboManager::ForgetStandIn(const Lumbo* pond, Vector2Int spot, bool chair) {
    const int site = SiteOf(pond);
    if (site < 0 || site >= static_cast<int>(unapplied_.size())) return;
    for (auto& s : unapplied_[static_cast<size_t>(site)].spots)
        if (s.x == spot.x && s.y == spot.y) (chair ? s.chairKey : s.roofKey).clear();
}

int LumboManager::SiteOf(const Lumbo* pond) const {
    // The null test matters: a site whose handle is empty would otherwise match a null pond.
    for (size_t i = 0; i < Lumbos.size(); ++i)
        if (pond && Lumbos[i].Lumbo.Get() == pond) return static_cast<int>(i);
    return -1;
}

// Replaces the pond's seats and stock with those of the entry and can be run again for the same
// site. An unknown pond skin is the exception: the pond then keeps the skin it has.
void LumboManager::SyncLumbo(int idx, LumboData& data) {
    if (idx < 0 || idx >= static_cast<int>(Lumbos.size()) ||
        idx >= static_cast<int>(data.LumboInfos.size())) {
        Log::Error("LumboManager: no site or record entry " + std::to_string(idx) + " to sync");
        return;
    }
    // Covers a call made while the list is still shorter than Lumbos, such as one before Start;
    // the index below would run past its end.
    if (unapplied_.size() < Lumbos.size()) unapplied_.resize(Lumbos.size());
    Lumbo* pond = Lumbos[static_cast<size_t>(idx)].Lumbo.Get();
    if (!pond) {
        Log::Error("LumboManager: site " + std::to_string(idx) + " has no pond");
        return;
    }
    const LumboData::LumboInfo& entry = data.LumboInfos[static_cast<size_t>(idx)];
    Unapplied& left = unapplied_[static_cast<size_t>(idx)];
    // Leftovers of an earlier sync must go first, or the next save would write old keys into the
    // new entry.
    left = {};
    left.synced = true;
    const std::string where = "LumboManager: pond " + std::to_string(idx) + ": ";
    // Has to be set before the stock is read, since Capacity is computed from it: 3 cells hold 3 *
    // 5 = 15 fish.
    pond->UnlockedCount = entry.UnlockedSpot;

    if (const auto* skin = Inventory::Ref<LumboSkinItem>(entry.LumboSkin)) {
        pond->Skin = skin;
    } else {
        Log::Warning(where + "unknown pond skin '" + entry.LumboSkin + "'; the default is shown");
        left.skinKey = entry.LumboSkin;
        // Remembers which skin stood in, so writePond can tell whether the player has picked
        // another since.
        left.skinAtSync = pond->Skin;
    }

    pond->Chair_Roofs.clear();
    for (size_t k = 0; k < entry.ChairRoofs.size(); ++k) {
        const auto& cr = entry.ChairRoofs[k];
        if (pond->Chair_Roofs.count(cr.Pos)) {
            Log::Warning(where + "seat (" + std::to_string(cr.Pos.x) + "," + std::to_string(cr.Pos.y) +
                         ") is saved twice; the first is used");
            // Set aside for writePond, because the map can hold only one entry per position.
            left.duplicates.emplace_back(cr.Pos.x, cr.Pos.y, cr.Chair, cr.Roof);
            continue;
        }
        Lumbo::LumboCRInfo info;
        info.Chair_Item = Inventory::Ref<ChairSkinItem>(cr.Chair);
        info.Roof_Item = Inventory::Ref<RoofSkinItem>(cr.Roof);
        Unapplied::Spot spot{cr.Pos.x, cr.Pos.y, {}, {}, nullptr, nullptr};
        if (!info.Chair_Item) {
            Log::Warning(where + "unknown chair '" + cr.Chair + "'; the default is shown");
            info.Chair_Item = pond->DefaultChair;
            spot.chairKey = cr.Chair;
            spot.chairAtSync = info.Chair_Item;
        }
        if (!info.Roof_Item) {
            Log::Warning(where + "unknown roof '" + cr.Roof + "'; the default is shown");
            info.Roof_Item = pond->DefaultRoof;
            spot.roofKey = cr.Roof;
            spot.roofAtSync = info.Roof_Item;
        }
        // Only spots with an unknown key are noted. As duplicates were skipped above, there is at
        // most one note per position.
        if (!spot.chairKey.empty() || !spot.roofKey.empty()) left.spots.push_back(spot);
        pond->Chair_Roofs.emplace(cr.Pos, info);
    }

    pond->Fishs.clear();
    // Counts down over the entries. With room for 15, stacks of 10 and 8 come in as 10 and 5, and
    // a third finds no room and is left out. The part cut off is not set aside, so the next save
    // writes the smaller count.
    int room = pond->Capacity();
    for (size_t k = 0; k < entry.Fishs.size(); ++k) {
        const auto& f = entry.Fishs[k];
        const auto* fish = Inventory::Ref<BigFishItem>(f.Key);
        const std::string what = where + "stock entry '" + f.Key + "' x" + std::to_string(f.Count);
        if (!fish) {
            Log::Warning(what + " is not a known fish; kept in the record, not in the pond");
            // An unknown fish uses up none of the room, so it never pushes out a known one.
            left.fish.emplace_back(f.Key, f.Count);
            continue;
        }
        if (f.Count <= 0) {
            Log::Warning(what + " holds no fish; dropped");
            continue;
        }
        // A damaged record never puts more in a stack, or in the pond, than they hold.
        int count = f.Count;
        if (count > fish->StackLimit()) {
            Log::Warning(what + " is above the stack limit " + std::to_string(fish->StackLimit()) +
                         "; clamped");
            count = fish->StackLimit();
        }
        if (count > room) {
            Log::Warning(what + " does not fit the pond (room for " + std::to_string(room) + " of " +
                         std::to_string(pond->Capacity()) + "); clamped");
            count = room;
        }
        if (count <= 0) continue;
        room -= count;
        // Each sync makes new records, so an entry a caller holds from before is no longer in the
        // list.
        pond->Fishs.push_back(std::make_shared<Lumbo::FishInfo>(Lumbo::FishInfo{fish, count}));
    }

    // The booth's skins: an unknown key leaves the booth in its built look, and the record
    // keeps the key (Save writes only skins that were applied).
    const LoketSkinItem* boothSkin = Inventory::Ref<LoketSkinItem>(entry.LoketSkin);
    const GateSkinItem* gateSkin = Inventory::Ref<GateSkinItem>(entry.GateSkin);
    if (!boothSkin)
        Log::Warning(where + "unknown booth skin '" + entry.LoketSkin + "'; the built booth is shown");
    if (!gateSkin)
        Log::Warning(where + "unknown gate skin '" + entry.GateSkin + "'; the built gate is shown");
    // Only the fields are set here; the delayed step below hands them to SetSkin and SetGateSkin.
    if (Loket* booth = Lumbos[static_cast<size_t>(idx)].Loket.Get()) {
        booth->Skin = boothSkin;
        booth->GateSkin = gateSkin;
    }
    const bool cashier = entry.CashierRecruited;

    // The callback gets copies, since neither the record reference nor the list element is sure to
    // be unchanged a frame later. The handles are resolved again inside it, so an object destroyed
    // in between is skipped.
    const LumboInfo site = Lumbos[static_cast<size_t>(idx)];
    Delay::NextFrame(this, [site, cashier] {
        if (Lumbo* p = site.Lumbo.Get()) {
            p->SyncMesh();
            p->Init();
        }
        showSiteObjects(site, true);
        if (Loket* booth = site.Loket.Get()) {
            // Reads the skin when the callback runs, so a change made since the sync is the one
            // that shows.
            booth->SetSkin(booth->Skin);
            booth->SetGateSkin(booth->GateSkin);
            ShowCashier(*booth, cashier);
        }
    });
}

bool LumboManager::synced(int site) const {
    return site >= 0 && site < static_cast<int>(unapplied_.size()) &&
           unapplied_[static_cast<size_t>(site)].synced;
}

// Expects a site with a record entry and a live pond, and checks neither. It changes the record in
// memory only; the caller commits it with the record's Save.
void LumboManager::writePond(int site) {
    LumboData* record = data();
    Lumbo* pond = Lumbos[static_cast<size_t>(site)].Lumbo.Get();
    auto& entry = record->LumboInfos[static_cast<size_t>(site)];
    if (unapplied_.size() < Lumbos.size()) unapplied_.resize(Lumbos.size());
    const Unapplied& left = unapplied_[static_cast<size_t>(site)];

    if (!left.skinKey.empty() && pond->Skin == left.skinAtSync)
        entry.LumboSkin = left.skinKey; // never applied: written back as saved
    else if (pond->Skin)
        entry.LumboSkin = pond->Skin->Key;

    entry.Fishs.clear();
    for (const auto& f : pond->Fishs)
        if (f && f->Fish) entry.Fishs.push_back({f->Fish->Key, f->Count});
    // Unknown fish go behind the live stock, so the saved order can change: unknown x2, known x5
    // comes back as known x5, unknown x2.
    for (const auto& [key, count] : left.fish)
        entry.Fishs.push_back({key, count});

    entry.ChairRoofs.clear();
    for (const auto& [pos, info] : pond->Chair_Roofs) {
        LumboData::LumboChairRoofInfo out;
        out.Pos = pos;
        out.Chair = info.Chair_Item ? info.Chair_Item->Key : std::string();
        out.Roof = info.Roof_Item ? info.Roof_Item->Key : std::string();
        // Chair and roof are decided apart: after the player swaps only the roof, the new roof's
        // key is written while the chair's unknown key stays.
        for (const auto& s : left.spots) {
            if (s.x != pos.x || s.y != pos.y) continue;
            if (!s.chairKey.empty() && info.Chair_Item == s.chairAtSync) out.Chair = s.chairKey;
            if (!s.roofKey.empty() && info.Roof_Item == s.roofAtSync) out.Roof = s.roofKey;
        }
        entry.ChairRoofs.push_back(std::move(out));
    }
    // Duplicates go after the seats in use, so the next sync meets the used one first again.
    for (const auto& [x, y, chair, roof] : left.duplicates)
        entry.ChairRoofs.push_back({{x, y}, roof, chair});

    entry.UnlockedSpot = pond->UnlockedCount;
}

// The refusals run from site to entry to sync, and each is logged. A match in SiteOf also proves
// that the pond handle is set, which writePond relies on.
void LumboManager::Save(const Lumbo* pond) {
    const int site = SiteOf(pond);
    if (site < 0) {
        Log::Error("LumboManager: Save for a pond that is no site of this map");
        return;
    }
    if (!IsUnlocked(site)) {
        // The record never grows by a save: a locked site has nothing to write into.
        Log::Error("LumboManager: pond " + std::to_string(site) + " has no record entry; nothing saved");
        return;
    }
    if (!synced(site)) {
        // Writing a pond the record was never applied to would replace the saved pond.
        Log::Error("LumboManager: pond " + std::to_string(site) +
                   " saved before it was synced; nothing saved");
        return;
    }
    writePond(site);
    data()->Save();
}

void LumboManager::Save(const Loket* booth) {
    int site = -1;
    for (size_t i = 0; i < Lumbos.size(); ++i)
        if (booth && Lumbos[i].Loket.Get() == booth) site = static_cast<int>(i);
    if (site < 0) {
        Log::Error("LumboManager: Save for a booth that is no site of this map");
        return;
    }
    if (!IsUnlocked(site) || !synced(site)) {
        Log::Error("LumboManager: booth " + std::to_string(site) + " is not synced; nothing saved");
        return;
    }
    if (writeBooth(site)) data()->Save();
}

// Returns true only when a key changed, so the caller can spare a commit. A missing booth or a
// null skin falls back to the saved key and therefore counts as unchanged.
bool LumboManager::writeBooth(int site) {
    const Loket* booth = Lumbos[static_cast<size_t>(site)].Loket.Get();
    auto& entry = data()->LumboInfos[static_cast<size_t>(site)];
    const std::string skin = booth && booth->Skin ? booth->Skin->Key : entry.LoketSkin;
    const std::string gate = booth && booth->GateSkin ? booth->GateSkin->Key : entry.GateSkin;
    if (skin == entry.LoketSkin && gate == entry.GateSkin) return false;
    entry.LoketSkin = skin;
    entry.GateSkin = gate;
    return true;
}

void LumboManager::ShowCashier(Loket& booth, bool hired) {
    LocketCashier* cashier = booth.Cashier.Get();
    if (!cashier) return;
    GameObject* g = cashier->gameObject();
    // Stops here when nothing changes, so the transcript gets a line only when the cashier really
    // comes or goes.
    if (g->activeSelf() == hired) return;
    g->SetActive(hired);
    Transcript::Write("cashier " + std::to_string(booth.LocketIdx) + (hired ? " at work" : " away"));
}

// Skips locked, unsynced and pondless sites silently, where a single Save would log an error.
void LumboManager::SaveAll() {
    for (size_t i = 0; i < Lumbos.size(); ++i) {
        if (!IsUnlocked(static_cast<int>(i)) || !Lumbos[i].Lumbo) continue;
        if (!synced(static_cast<int>(i))) continue;
        writePond(static_cast<int>(i));
        writeBooth(static_cast<int>(i));
        data()->Save();
    }
    // Also reached when no site was written; the record is null when none is registered.
    if (LumboData* record = data()) record->Save();
}

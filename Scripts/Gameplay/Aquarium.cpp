/*
 * Keeps the display slots as item pointers in Fishs and derives the saved record, the tank model
 * and the swimmers from them. A frame after Start, load() fills the slots, SyncVisual picks the
 * model for the capacity, and UpdateFishs gives the swim area a count; dress(), hooked in as the
 * area's SpawnFish, puts the fish models on the swimmers. Slot changes run as a step of a
 * StorageMove that also saves, and the swimmers are refreshed only once the move reports Done.
 */
#include "Scripts/Gameplay/Aquarium.h"

#include "Scripts/Data/OtherData.h"
#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/LumboModels.h"
#include "Scripts/Lumbo/SwimmingFishArea.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/Storage/StorageMove.h"
#include "Scripts/UI/AquariumMenu.h"
#include "Scripts/UI/ScreenShell.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/data/SaveBatch.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::Data::OtherData;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

namespace {
// A null item gives false, because dynamic_cast of a null pointer is null; load() relies on this
// for empty keys.
bool isFish(const InventoryItem* item) {
    return dynamic_cast<const BigFishItem*>(item) || dynamic_cast<const SmallFishItem*>(item);
}
engine::TemplateName visualOf(const InventoryItem* item) {
    if (const auto* b = dynamic_cast<const BigFishItem*>(item)) return b->Visual;
    if (const auto* s = dynamic_cast<const SmallFishItem*>(item)) return s->Visual;
    return {};
}
} // namespace

void Aquarium::Awake() {
    hookSwimmers();
}

void Aquarium::hookSwimmers() {
    // Assigning replaces the earlier callback, so hooking again from load() does no harm. The
    // handle covers a swim area that outlives the aquarium.
    if (auto* area = SwimmingFishs.Get())
        area->SpawnFish = [h = engine::Handle<Aquarium>(this)](engine::Transform* swimmer, int i) {
            if (Aquarium* self = h.Get()) self->dress(swimmer, i);
        };
}

void Aquarium::Start() {
    // One frame later, so the records and the storage are registered.
    Delay::NextFrame(this, [h = engine::Handle<Aquarium>(this)] {
        if (Aquarium* self = h.Get()) self->load();
    });
}

void Aquarium::load() {
    hookSwimmers(); // the swim volume may have been attached after creation
    if (auto* data = Instance::Find<OtherData>()) {
        // The first record with this Key wins. With none, Fishs and Capacity stay as they were set
        // on the component.
        for (const auto& info : data->Aquariums) {
            if (info.Key != Key) continue;
            Fishs.clear();
            unknownKeys_.clear();
            // Each saved entry adds one element to both lists, even when empty or unknown, so an
            // index means the same slot in Fishs, unknownKeys_ and the record. Saved keys A,
            // empty, X with X unknown give Fishs A, null, null and unknownKeys_ empty, empty, X.
            for (const auto& key : info.Fishs) {
                const InventoryItem* item = key.empty() ? nullptr : Inventory::Ref(key);
                const bool unknown = !key.empty() && !isFish(item);
                if (unknown)
                    engine::Log::Warning("Aquarium " + Key + ": saved fish " + key +
                                         " is unknown; its slot shows empty and keeps the key");
                Fishs.push_back(isFish(item) ? item : nullptr);
                unknownKeys_.push_back(unknown ? key : std::string());
            }
            // A saved 9 becomes 6 and a saved -1 becomes 0, the unrepaired state in which Interact
            // offers the repair.
            Capacity = std::clamp(info.Capacity, 0, MAX_CAPACITY);
            break;
        }
    }
    // Set even when no record was found, so Loaded() tells that the load step ran, not that there
    // was saved data.
    loaded = true;
    SyncVisual();
    UpdateFishs();
}

int Aquarium::FilledSlots() const {
    int n = 0;
    // Stops at Capacity exactly as dress() does, so the count given to the swim area matches the
    // swimmers dress() can serve.
    for (int i = 0; i < static_cast<int>(Fishs.size()) && i < Capacity; ++i)
        n += Fishs[i] != nullptr;
    return n;
}

// Swimmer i gets the i-th filled slot, not slot i. With Fishs A, null, B and Capacity 3, swimmer 1
// passes A while seen is 0, skips the empty slot and gets B when seen is 1.
void Aquarium::dress(engine::Transform* swimmer, int i) {
    int seen = 0;
    for (int s = 0; s < static_cast<int>(Fishs.size()) && s < Capacity; ++s) {
        if (!Fishs[s]) continue;
        if (seen++ != i) continue;
        if (engine::GameObject* model =
                Rivadan::Ponds::LumboModels::Instantiate(visualOf(Fishs[s]), swimmer)) {
            model->transform()->SetLocalRotation(engine::Quaternion::identity());
            model->transform()->SetLocalScale(engine::Vector3::one() * 0.75f);
            model->transform()->SetLocalPosition({0, 0, 0});
        }
        return;
    }
}

void Aquarium::SyncVisual() {
    for (auto& v : Visuals)
        if (auto* g = v.Get()) g->SetActive(false);
    // Index into Visuals: capacity 0 shows model 0, 1 and 2 show model 1, 3 and 4 show model 2,
    // and 5 or more shows model 3. A list too short for the index shows no model.
    int model = 0;
    float height = 0;
    if (Capacity >= 5) {
        model = 3;
        height = 1.5f;
    } else if (Capacity >= 3) {
        model = 2;
        height = 1.0f;
    } else if (Capacity >= 1) {
        model = 1;
        height = 0.58f;
    }
    if (model < static_cast<int>(Visuals.size()))
        if (auto* g = Visuals[static_cast<size_t>(model)].Get()) g->SetActive(true);
    if (Capacity >= 1)
        if (auto* area = SwimmingFishs.Get()) {
            area->Size.y = height;
            area->SurfaceThreshold = height;
            // The volume keeps its floor where the scene put it, so the fish never sink out of the glass.
            const engine::Vector3 at = area->transform()->localPosition();
            // The position is the middle of the volume, hence half the height: a BaseHeight of 0.9
            // and a height of 1.0 give 1.4, so the water spans 0.9 to 1.9.
            area->transform()->SetLocalPosition({at.x, BaseHeight + height / 2, at.z});
            area->UpdateSize();
        }
}

void Aquarium::UpdateFishs() {
    if (auto* area = SwimmingFishs.Get()) area->UpdateFish(FilledSlots());
}

void Aquarium::Save() {
    auto* data = Instance::Find<OtherData>();
    if (!data) return;
    OtherData::AquariumInfo* info = nullptr;
    for (auto& a : data->Aquariums)
        if (a.Key == Key) {
            info = &a;
            break;
        }
    if (!info) {
        data->Aquariums.push_back({});
        // Taken after the push_back, because growing the vector can move its elements and leave an
        // older pointer dangling.
        info = &data->Aquariums.back();
        info->Key = Key;
    }
    info->Capacity = Capacity;
    info->Fishs.clear();
    // A known fish writes its own key; an empty slot writes back the unknown key kept from
    // loading, if there is one. Fishs can be longer than unknownKeys_ once PutFromStorage has
    // grown it, hence the bound check.
    for (size_t i = 0; i < Fishs.size(); ++i)
        info->Fishs.push_back(Fishs[i]                  ? Fishs[i]->Key
                              : i < unknownKeys_.size() ? unknownKeys_[i]
                                                        : std::string());
    data->Save();
}

bool Aquarium::Repair() {
    const int price = Economy::AQUARIUM_UNLOCK_PRICE;
    if (!Money::Main || *Money::Main < price) {
        Rivadan::UI::ScreenShell::ShortagePopup(
            "Gagal", "Gagal Meningkatkan Kapasitas Aquarium, Uangmu Tidak Cukup!!");
        return false;
    }
    Velkor::Data::SaveBatch together; // the price and the repaired aquarium
    *Money::Main - price;
    MenuManager::Popup(PopupMenuType::Text, "Berhasil", "Berhasil Memperbaiki Aquarium!!");
    AudioManager::Play("Terpal_Unlock");
    // Capacity must change before SyncVisual and Save, which both read it.
    Capacity = 1;
    SyncVisual();
    Save();
    engine::Transcript::Write("aquarium-repair " + Key);
    return true;
}

bool Aquarium::PutFromStorage(int slot, int storageSlot) {
    // Checked against Capacity and not the size of Fishs, since the list may be shorter and is
    // grown on demand below.
    if (slot < 0 || slot >= Capacity) return false;
    auto* inv = Instance::Find<Inventory>();
    if (!inv || storageSlot < 0 || storageSlot >= static_cast<int>(inv->Items().size())) return false;
    const InventoryItem* chosen = Inventory::Ref(inv->Items()[static_cast<size_t>(storageSlot)].Key);
    if (!isFish(chosen)) return false;
    // Null for an empty slot and also for one holding an unknown key; in both cases nothing goes
    // back to storage.
    const InventoryItem* old =
        slot < static_cast<int>(Fishs.size()) ? Fishs[static_cast<size_t>(slot)] : nullptr;
    StorageMove move;
    move.TakeFromSlot(storageSlot, chosen, 1);
    if (old) move.Give(old, 1);
    const auto result = move.Other([] { return true; },
                                   [this, slot, chosen] {
                                       // Filling slot 3 of a one-element list grows it to four,
                                       // with slots 1 and 2 null.
                                       if (static_cast<int>(Fishs.size()) < slot + 1)
                                           Fishs.resize(static_cast<size_t>(slot) + 1, nullptr);
                                       Fishs[static_cast<size_t>(slot)] = chosen;
                                       // Without this, emptying the slot later through TakeBack
                                       // would make Save write the old unknown key again.
                                       if (slot < static_cast<int>(unknownKeys_.size()))
                                           unknownKeys_[static_cast<size_t>(slot)].clear();
                                       Save();
                                   })
                            .Run("aquarium-set");
    if (result != StorageMove::Result::Done) {
        if (old)
            engine::Log::Warning("Aquarium " + Key + ": the storage has no room for " + old->Key + "; slot " +
                                 std::to_string(slot) + " keeps it");
        return false; // the display keeps what it had
    }
    UpdateFishs();
    engine::Transcript::Write("aquarium-set " + Key + " " + std::to_string(slot) + " " + chosen->Key);
    return true;
}

bool Aquarium::TakeBack(int slot) {
    // The bound here is the list and not Capacity, so a fish in a slot beyond the capacity can
    // still be taken out.
    if (slot < 0 || slot >= static_cast<int>(Fishs.size()) || !Fishs[static_cast<size_t>(slot)]) return false;
    // Kept in a local because the slot is already null when the transcript line needs the key.
    const InventoryItem* fish = Fishs[static_cast<size_t>(slot)];
    const auto result = StorageMove()
                            .Give(fish, 1)
                            .Other([] { return true; },
                                   [this, slot] {
                                       Fishs[static_cast<size_t>(slot)] = nullptr;
                                       Save();
                                   })
                            .Run("aquarium-take");
    if (result != StorageMove::Result::Done) return false;
    UpdateFishs();
    engine::Transcript::Write("aquarium-take " + Key + " " + std::to_string(slot) + " " + fish->Key);
    return true;
}

void Aquarium::Interact() {
    // Any capacity but 0 counts as repaired and opens the screen; 0 goes on to the repair offer.
    if (Capacity != 0) {
        if (auto* menu = Instance::Find<Rivadan::UI::AquariumMenu>())
            menu->Show(this);
        else
            engine::Log::Warning("Aquarium " + Key + ": no aquarium screen in this scene");
        return;
    }
    engine::Handle<Aquarium> self(this);
    MenuManager::Popup(
        PopupMenuType::TextButton, "Aquarium",
        "Perbaiki Aquarium Seharga " + InGameCurrencyExtension::ToMoney(Economy::AQUARIUM_UNLOCK_PRICE) +
            " ?",
        "", "Perbaiki", "Batal",
        [self] {
            if (Aquarium* a = self.Get()) a->Repair();
        },
        [] {});
}

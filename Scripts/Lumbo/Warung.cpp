/*
 * Takes a stall's cooks from order to pickup: TryCook charges and adds a cook, Update counts it
 * down, and Collect moves the finished dish to storage. Cooks is the working list; writeRecord
 * copies it into the site's entry, which Start reads back only when no message carried the list
 * across. Awake hides the stall and SetSkin reveals it, so Awake has to run first. Interact and
 * Exit form a pair around the stall screen: one turns the camera on and hides the player, the
 * other undoes both.
 */
#include "Scripts/Lumbo/Warung.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/UI/WarungMenu.h"

#include "Scripts/Data/LumboData.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/Lumbo/SkinModels.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/ScriptableObjects/WarungSkinItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/Storage/StorageMove.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/data/SaveBatch.h"
#include "framework/instance/Instance.h"
#include "framework/ui/GameNotif.h"

using Rivadan::Gameplay::CrossSceneMessage;
using Velkor::Data::LumboData;

namespace {
// The pointer reaches into LumboInfos, so it holds only until that vector changes size; look it up
// again by index rather than keep it in a field. Null means no data or an index outside the list.
LumboData::LumboInfo* siteEntry(int idx) {
    auto* data = Instance::Find<LumboData>();
    if (!data || idx < 0 || idx >= static_cast<int>(data->LumboInfos.size())) return nullptr;
    return &data->LumboInfos[static_cast<size_t>(idx)];
}
engine::GameObject* modelHolder(const Warung* w) {
    return w->transform()->childCount() > 0 ? w->transform()->GetChild(0)->gameObject() : nullptr;
}
} // namespace

void Warung::Awake() {
    // Hidden until the stall's skin is set (its site is owned).
    if (auto* holder = modelHolder(this)) holder->SetActive(false);
    if (auto* t = Torn.Get()) t->SetActive(false);
    if (auto* col = GetComponent<engine::Collider>()) col->SetEnabled(false);
}

void Warung::Start() {
    // Foods has to be filled before the saved cooks are read below, since GetFoodIdx turns their
    // keys into positions in it.
    if (Foods.empty())
        if (auto* inv = Instance::Find<Inventory>())
            for (const auto* item : inv->References)
                if (const auto* food = dynamic_cast<const FoodItem*>(item)) Foods.push_back(food);

    bool cameAcross = false;
    if (auto* messages = Instance::Find<CrossSceneMessage>()) {
        if (const auto* carried = messages->GetMessageAs<std::vector<CookInfo>>(MessageKey(WarungIdx))) {
            Cooks = *carried;
            for (auto& c : Cooks)
                c.FoodSlot.Reset();
            // Used once; left in place, the same message could be read again by a later Start with
            // this index.
            messages->TryRemove(MessageKey(WarungIdx));
            cameAcross = true;
            const float span = FishTankManager::CatchUpSpan(engine::Time::realtimeSinceStartup(),
                                                            FishTankManager::TerpalTime(), "Warung");
            // A cook with 20 s left after 50 s away goes to -30, which IsReady still counts as
            // ready. Update skips it, so no warung-ready line is written for it.
            for (auto& c : Cooks)
                c.CookTime -= span;
            if (span > 0)
                engine::Transcript::Write("warung-catchup " + std::to_string(WarungIdx) + " " +
                                          std::to_string(int(span)) + "s");
        }
    }
    LumboData::LumboInfo* entry = siteEntry(WarungIdx);
    if (!cameAcross && entry) {
        for (const auto& saved : entry->Cooks) {
            const int idx = GetFoodIdx(saved.FoodKey);
            if (idx < 0) {
                engine::Log::Warning("Warung: stall " + std::to_string(WarungIdx) + " has a saved cook of " +
                                     saved.FoodKey + ", which it does not make; skipped");
                unknownCooks.emplace_back(saved.FoodKey, saved.CookTime);
                continue;
            }
            CookInfo c;
            c.FoodKey = saved.FoodKey;
            c.FoodIdx = idx;
            // Takes up to a second off the whole-second record: 30 comes back as 29 to 30, and 0
            // as zero or just below, still ready.
            c.CookTime = static_cast<float>(saved.CookTime) - engine::Random::Range(0.f, 1.f);
            Cooks.push_back(c);
        }
    }
    // Stands in for the registry's sync: an owned site shows its stall in the saved skin.
    if (entry && !Skin)
        if (const auto* skin = Inventory::Ref<WarungSkinItem>(entry->WarungSkin)) SetSkin(skin);
}

void Warung::Update() {
    if (Cooks.empty()) return;
    const float dt = engine::Time::deltaTime();
    for (auto& c : Cooks) {
        // Finished cooks are passed over, so the ready line and its save happen once, in the frame
        // where the time reaches zero.
        if (c.CookTime <= 0) continue;
        c.CookTime -= dt;
        if (c.CookTime <= 0) {
            engine::Transcript::Write("warung-ready " + std::to_string(WarungIdx) + " " + c.FoodKey);
            Save();
        }
    }
    // Runs while the list holds anything, ready dishes included, and limits the countdown lost in
    // an abrupt end to about ten seconds.
    SaveTime += dt;
    if (SaveTime >= AUTOSAVE_SECONDS) {
        SaveTime = 0;
        Save();
    }
}

void Warung::OnDisable() {
    if (auto* messages = Instance::Find<CrossSceneMessage>()) messages->Send(MessageKey(WarungIdx), Cooks);
}

// Rebuilds the entry's list from nothing, so live and unknown cooks both have to be written each
// time. Times are cut to whole seconds and floored at zero: 12.7 becomes 12, while 0.4 and -30
// become 0, which reads back as ready. With save false only the data in memory changes.
void Warung::writeRecord(bool save) {
    LumboData::LumboInfo* entry = siteEntry(WarungIdx);
    if (!entry) return; // a site without an entry is not owned: nothing to keep
    entry->Cooks.clear();
    for (const auto& c : Cooks)
        entry->Cooks.push_back({c.FoodKey, c.CookTime > 0 ? static_cast<int>(c.CookTime) : 0});
    for (const auto& [key, secs] : unknownCooks)
        entry->Cooks.push_back({key, secs});
    if (save)
        if (auto* data = Instance::Find<LumboData>()) data->Save();
}

void Warung::Save() {
    writeRecord(true);
}

// Checks neither money nor duplicates; TryCook does that before calling. Saves at once instead of
// waiting for the autosave.
void Warung::Cook(const FoodItem* food, int foodIdx, engine::Transform* slot) {
    if (!food) return;
    CookInfo c;
    c.CookTime = static_cast<float>(food->CookDuration);
    c.FoodKey = food->Key;
    c.FoodSlot = slot;
    c.FoodIdx = foodIdx;
    Cooks.push_back(c);
    engine::Transcript::Write("warung-cook " + std::to_string(WarungIdx) + " " + food->Key + " " +
                              std::to_string(food->CookDuration) + "s");
    Save();
}

int Warung::GetFoodIdx(const std::string& foodKey) const {
    for (size_t i = Foods.size(); i-- > 0;)
        if (Foods[i] && Foods[i]->Key == foodKey) return static_cast<int>(i); // a repeated key keeps its last
    return -1;
}

// True for a ready dish too, so TryCook refuses the same food until the finished one is collected.
bool Warung::IsCooking(int foodIdx) const {
    for (const auto& c : Cooks)
        if (c.FoodIdx == foodIdx) return true;
    return false;
}

bool Warung::IsReady(int foodIdx) const {
    for (const auto& c : Cooks)
        if (c.FoodIdx == foodIdx && c.CookTime <= 0) return true;
    return false;
}

bool Warung::TryCook(int foodIdx) {
    if (foodIdx < 0 || foodIdx >= static_cast<int>(Foods.size()) || !Foods[foodIdx]) return false;
    const FoodItem* food = Foods[static_cast<size_t>(foodIdx)];
    // Tested before the duplicate check, so a player short of money gets the failure line even for
    // a food already on the stall.
    if (!Money::Main || *Money::Main < food->MoneyPrice) {
        engine::Transcript::Write("warung-cook-failed " + std::to_string(WarungIdx) + " " + food->Key +
                                  " money");
        return false;
    }
    if (IsCooking(foodIdx)) return false; // nothing paid
    // Opened before Cook so that its save and the payment both fall within the batch's scope.
    Velkor::Data::SaveBatch together;     // the cook slot and its price
    Cook(food, foodIdx);
    *Money::Main - food->MoneyPrice;
    return true;
}

bool Warung::Collect(int foodIdx) {
    if (!IsCooking(foodIdx) || foodIdx < 0 || foodIdx >= static_cast<int>(Foods.size())) return false;
    if (!IsReady(foodIdx)) return false;
    const FoodItem* food = Foods[static_cast<size_t>(foodIdx)];
    // Into storage with the stall's change in one commit; the dish stays until there is room.
    const auto result =
        StorageMove()
            .Give(food, 1)
            .Other([] { return true; },
                   [this, foodIdx] {
                       // Removes every cook of this food, not just the first.
                       std::erase_if(Cooks, [&](const CookInfo& c) { return c.FoodIdx == foodIdx; });
                       Save();
                   })
            .Run("warung-collect");
    if (result != StorageMove::Result::Done) {
        engine::Log::Warning("Warung: storage is full; " + food->Key + " stays on the stall");
        engine::Transcript::Write("warung-collect-full " + std::to_string(WarungIdx) + " " + food->Key);
        Velkor::UI::GameNotif::Push("Penyimpanan penuh, " + food->Name + " tetap di warung");
        return false;
    }
    engine::Transcript::Write("warung-collect " + std::to_string(WarungIdx) + " " + food->Key);
    return true;
}

// Reveals the stall even when skin is null or has no model; the models already under the holder
// then stay as they are.
void Warung::SetSkin(const WarungSkinItem* skin) {
    engine::GameObject* holder = modelHolder(this);
    if (holder) holder->SetActive(true);
    if (auto* col = GetComponent<engine::Collider>()) col->SetEnabled(true);
    if (auto* t = Torn.Get()) t->SetActive(true);
    Skin = skin;
    const engine::Template model =
        skin ? Rivadan::Lumbo::SkinModels::Find(skin->WarungObject.name) : engine::Template{};
    if (holder && model) {
        engine::Transform* h = holder->transform();
        // Runs backwards so the remaining indices stay right whether a destroyed child leaves the
        // list at once or when the frame ends.
        for (int i = h->childCount() - 1; i >= 0; --i)
            engine::Destroy(h->GetChild(i)->gameObject());
        if (auto* made = engine::Instantiate(model, h)) {
            made->transform()->SetLocalPosition({0, 0, 0});
            made->transform()->SetLocalRotation(engine::Quaternion::identity());
            made->transform()->SetLocalScale({1, 1, 1});
        }
    }
    // Start passes in the skin already stored, and comparing keys spares a save in that case. A
    // null skin is not recorded.
    if (LumboData::LumboInfo* entry = siteEntry(WarungIdx); entry && skin && entry->WarungSkin != skin->Key) {
        entry->WarungSkin = skin->Key;
        if (auto* data = Instance::Find<LumboData>()) data->Save();
    }
}

void Warung::Exit() {
    if (auto* cam = VCam.Get()) cam->SetActive(false);
    if (engine::GameObject* top = hiddenPlayer.Get()) top->SetActive(true);
    hiddenPlayer.Reset();
}

bool Warung::Interactable() const {
    // Not while its screen is shut by a mission, nor while it is already open.
    auto* screen = Instance::Find<Rivadan::UI::WarungMenu>();
    return screen && !screen->Locked && !screen->Active();
}

void Warung::Interact() {
    auto* screen = Instance::Find<Rivadan::UI::WarungMenu>();
    if (!screen || screen->Locked) {
        engine::Log::Info("Warung: stall " + std::to_string(WarungIdx) + " used while its screen is " +
                          (screen ? "locked" : "missing"));
        return;
    }
    if (auto* cam = VCam.Get()) cam->SetActive(true);
    screen->Show(this);
    // The stall's own camera looks at the stall, not at the player's figure in front of it.
    if (auto* player = Instance::Find<PlayerController>(); player && screen->Active()) {
        engine::GameObject* top = player->transform()->root()->gameObject();
        // Only a figure that was showing is remembered, so Exit does not bring back one that
        // something else had hidden.
        if (top->activeSelf()) {
            hiddenPlayer = top;
            top->SetActive(false);
        }
    }
}

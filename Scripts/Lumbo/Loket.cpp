/*
 * Runs a ticket booth: its line of fishers, its looks and the player's visits to its screen.
 * Fishers join with WaitInLine and leave from the front through NextQueue, which CheckIn calls for
 * the player; OnQueueCompleted then tells each waiting fisher whether it was let in or where to
 * stand now. OnQueueUpdated reports changes at the front, and Update keeps FirstFisherArrived,
 * which CheckIn requires. The line holds handles, so destroyed fishers leave dead entries for
 * dropGone to clear out.
 */
#include "Scripts/Lumbo/Loket.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Data/LumboData.h"
#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "Scripts/Lumbo/SkinModels.h"
#include "Scripts/ScriptableObjects/GateSkinItem.h"
#include "Scripts/ScriptableObjects/LoketSkinItem.h"
#include "Scripts/UI/LoketMenu.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <algorithm>
#include <memory>
#include <string>

using namespace engine;
using Velkor::Data::LumboData;

namespace {

GameObject* modelHolder(const Loket* l) {
    return l->transform()->childCount() > 0 ? l->transform()->GetChild(0)->gameObject() : nullptr;
}

// A site is owned when it has a record: with three records, 0 to 2 are owned. Without the data, no
// site is.
bool owned(int idx) {
    const auto* data = Instance::Find<LumboData>();
    return data && idx >= 0 && idx < static_cast<int>(data->LumboInfos.size());
}

// Replaces the children of `holder` with the model, placed at the holder's origin. Returns
// the new model, or null (and leaves the holder as it was) when there is no such model.
GameObject* replaceModel(Transform* holder, const TemplateName& name) {
    // Looked up before anything is destroyed, so an unknown name costs the holder nothing.
    const Template model = Rivadan::Lumbo::SkinModels::Find(name.name);
    if (!holder || !model) return nullptr;
    // From the last child down, so that removing one cannot shift those still to come.
    for (int i = holder->childCount() - 1; i >= 0; --i)
        engine::Destroy(holder->GetChild(i)->gameObject());
    GameObject* made = Instantiate(model, holder);
    if (!made) return nullptr;
    made->transform()->SetLocalPosition({0, 0, 0});
    made->transform()->SetLocalRotation(Quaternion::identity());
    made->transform()->SetLocalScale({1, 1, 1});
    return made;
}

} // namespace

void Loket::Awake() {
    // Hidden until the registry syncs an owned site.
    if (GameObject* holder = modelHolder(this)) holder->SetActive(false);
    if (auto* col = GetComponent<Collider>()) col->SetEnabled(false);
}

void Loket::Start() {
    loketMenu = Instance::Find<Rivadan::UI::LoketMenu>();
    if (auto* screen = loketMenu.Get()) screen->OnClosed.Add(this, [this] { onScreenClosed(); });
}

// Looks the screen up anew when the one kept by Start is missing or gone.
Rivadan::UI::LoketMenu* Loket::menu() const {
    if (loketMenu) return loketMenu.Get();
    return Instance::Find<Rivadan::UI::LoketMenu>();
}

Vector3 Loket::GetQueuePos(int Idx) const {
    const Transform* line = QueueLine.Get();
    const Transform* t = line ? line : transform();
    // One unit per place, counted backwards from the head of the line: place 0 is the head itself,
    // place 3 lies three units behind it.
    return t->position() - t->forward() * static_cast<float>(Idx);
}

Quaternion Loket::QueueRotation() const {
    const Transform* line = QueueLine.Get();
    return (line ? line : transform())->rotation();
}

void Loket::dropGone() {
    std::erase_if(FisherQueue, [](const Handle<Fisher>& f) { return !f; });
}

int Loket::indexOf(const Fisher* fisher) const {
    for (size_t i = 0; i < FisherQueue.size(); ++i)
        if (FisherQueue[i].Get() == fisher) return static_cast<int>(i);
    return -1;
}

// Skips dead handles rather than clearing them out, which a const method cannot do.
int Loket::QueueLength() const {
    return static_cast<int>(std::count_if(FisherQueue.begin(), FisherQueue.end(),
                                          [](const Handle<Fisher>& f) { return static_cast<bool>(f); }));
}

Fisher* Loket::FrontFisher() const {
    for (const auto& f : FisherQueue)
        if (f) return f.Get();
    return nullptr;
}

Vector3 Loket::WaitInLine(Fisher* fisher, std::function<void(Vector3, Quaternion)> onQueueUpdate,
                          std::function<void()> onQueueCompleted) {
    dropGone();
    FisherQueue.push_back(fisher);
    const int idx = static_cast<int>(FisherQueue.size()) - 1;
    Transcript::Write("fisher-queued " + fisher->Tag() + " loket " + std::to_string(LocketIdx) + " place " +
                      std::to_string(idx));
    // The newcomer gets its place at once; later calls come when somebody is let in.
    if (onQueueUpdate) onQueueUpdate(GetQueuePos(idx), QueueRotation());
    // Owned by the fisher, so a fisher destroyed while waiting is never called back.
    auto sub = std::make_shared<Subscription>();
    // The handler has to remove itself, but its subscription exists only once Add has returned;
    // the shared pointer lets the lambda read it later.
    Handle<Fisher> self = fisher;
    *sub = OnQueueCompleted.Add(fisher, [this, self, sub, onQueueUpdate, onQueueCompleted](Fisher* let) {
        if (!self) return;
        if (let == self.Get()) {
            OnQueueCompleted.Remove(*sub);
            if (onQueueCompleted) onQueueCompleted();
            return;
        }
        // NextQueue has already taken the front out, so the fisher that was second finds itself at
        // 0 and steps up one place.
        const int at = indexOf(self.Get());
        if (at >= 0 && onQueueUpdate) onQueueUpdate(GetQueuePos(at), QueueRotation());
    });
    // Only a new front changes what the screen shows: one joining behind leaves the offer be.
    if (idx == 0) OnQueueUpdated.Invoke();
    // The place behind the newcomer, not its own: the first to join gets back place 1.
    return GetQueuePos(idx + 1);
}

bool Loket::NextQueue() {
    dropGone();
    if (FisherQueue.empty()) return false;
    FirstFisherArrived = false;
    Fisher* front = FisherQueue.front().Get();
    // Erased before the event goes out, so that handlers looking up their index see the line as it
    // now stands. dropGone above has made sure the front handle is alive.
    FisherQueue.erase(FisherQueue.begin());
    OnQueueCompleted.Invoke(front);
    OnQueueUpdated.Invoke();
    return true;
}

bool Loket::CheckIn(int hours) {
    dropGone();
    // The player can serve only a fisher that has arrived, and for one hour at least; otherwise
    // nothing is charged and no mission event is sent.
    if (FisherQueue.empty() || !FirstFisherArrived || hours <= 0) return false;
    const Fisher* front = FisherQueue.front().Get();
    const int fee = hours * Economy::LOKET_ENTER_HOUR_PRICE;
    Transcript::Write("fisher-let-in " + front->Tag() + " by player hours " + std::to_string(hours) +
                      " fee " + std::to_string(fee));
    NextQueue();
    if (Money::Main) *Money::Main + fee;
    if (auto* missions = Instance::Find<Velkor::Gameplay::Missions::MissionManager>())
        missions->RegisterEvent("Loket_Service");
    return true;
}

void Loket::Update() {
    dropGone();
    if (FisherQueue.empty()) {
        if (FirstFisherArrived) {
            FirstFisherArrived = false;
            OnQueueUpdated.Invoke();
        }
        return;
    }
    FirstLineArrivedCheck += Time::deltaTime();
    if (FirstLineArrivedCheck < 1.f) return;
    FirstLineArrivedCheck = 0.f;
    const Transform* t = QueueLine.Get() ? QueueLine.Get() : transform();
    // The point checked lies one unit behind the head, so a front fisher at the head is 1 away and
    // counts, while one three units back is 2 away and does not.
    const Vector3 check = t->position() - t->forward();
    const bool arrived = Vector3::Distance(FisherQueue.front()->transform()->position(), check) < 2.f;
    if (arrived != FirstFisherArrived) {
        FirstFisherArrived = arrived;
        OnQueueUpdated.Invoke();
    }
}

// --- skins ---------------------------------------------------------------------------------

void Loket::save() {
    if (auto* manager = Instance::Find<LumboManager>()) manager->Save(this);
}

void Loket::SetSkin(const LoketSkinItem* skin) {
    if (!owned(LocketIdx)) return;
    if (auto* col = GetComponent<Collider>()) col->SetEnabled(true);
    GameObject* holder = modelHolder(this);
    if (holder) holder->SetActive(true);
    // Kept and saved even when its model is not found; a null skin shows the booth with the model
    // it has.
    Skin = skin;
    if (skin && holder && !replaceModel(holder->transform(), skin->LoketObject))
        Log::Warning("Loket: booth " + std::to_string(LocketIdx) + ": no model '" + skin->LoketObject.name +
                     "'; the booth keeps its model");
    save();
}

void Loket::SetGateSkin(const GateSkinItem* skin) {
    GateSkin = skin;
    GameObject* made = skin ? replaceModel(GateObject.Get(), skin->GateObject) : nullptr;
    if (skin && GateObject && !made)
        Log::Warning("Loket: gate " + std::to_string(LocketIdx) + ": no model '" + skin->GateObject.name +
                     "'; the gate keeps its model");
    if (made) FitGateParts(made->transform());
    save();
}

void Loket::FitGateParts(Transform* model) {
    if (!model) return;
    // Parts are found by their order in the model, so a gate with fewer children is fitted as far
    // as it goes.
    if (model->childCount() > 1) model->GetChild(1)->SetLocalPosition(GatePartOffset);
    if (model->childCount() > 2) model->GetChild(2)->SetLocalEulerAngles({0, GateLeafYaw, 0});
}

// --- the booth's screen --------------------------------------------------------------------

bool Loket::Interactable() const {
    // Not while its screen is shut by a mission, nor while it is already open.
    const Rivadan::UI::LoketMenu* screen = menu();
    return screen && !screen->Locked && !screen->Active();
}

void Loket::Interact() {
    Rivadan::UI::LoketMenu* screen = menu();
    if (!screen || screen->Locked) {
        Log::Info("Loket: booth " + std::to_string(LocketIdx) + " used while its screen is " +
                  (screen ? "locked" : "missing"));
        return;
    }
    screen->Show(this);
    viewing = true;
    if (GameObject* cam = ViewCam.Get()) cam->SetActive(true);
    if (auto* player = Instance::Find<PlayerController>()) {
        GameObject* top = player->transform()->root()->gameObject();
        // The very object switched off is remembered, so closing the screen brings back the same
        // one.
        hiddenPlayer = top;
        top->SetActive(false);
    }
}

void Loket::onScreenClosed() {
    if (!viewing) return; // another booth's visit
    viewing = false;
    if (GameObject* cam = ViewCam.Get()) cam->SetActive(false);
    if (GameObject* top = hiddenPlayer.Get()) top->SetActive(true);
    // Emptied, so a later visit that hides no player does not switch this one on again.
    hiddenPlayer.Reset();
}

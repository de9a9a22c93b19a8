#pragma once
// The ticket booth of a pond site: fishers line up in its queue, 1 m apart behind the front
// place (`QueueLine`), and the front one is let in to a seat of `MainLumbo`, by the player
// through the booth screen or by the site's hired cashier. The booth and its gate wear skins
// from storage; they stay hidden until the registry syncs the site (an owned site).
//
// Using the booth opens its screen and looks through the booth's own camera; the player's
// figure is hidden until the screen closes.
#include "Scripts/Manager/IInteractable.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
namespace Rivadan::UI {
class LoketMenu;
}
class Fisher;
class GateSkinItem;
class LocketCashier;
class LoketSkinItem;
class Lumbo;

class Loket : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(Loket)

public:
    // Gate models are authored with their parts in this order; these two are placed in code.
    static constexpr engine::Vector3 GatePartOffset{2.5f, 0.1f, -0.17f};
    static constexpr float GateLeafYaw = -90.f;

    const LoketSkinItem* Skin = nullptr;
    const GateSkinItem* GateSkin = nullptr;
    engine::Handle<Lumbo> MainLumbo;
    engine::Handle<engine::Transform> QueueLine;
    engine::Handle<engine::GameObject> ViewCam;
    engine::Handle<engine::Transform> GateObject;
    int LocketIdx = 0;
    std::vector<engine::Handle<Fisher>> FisherQueue;
    engine::Event<> OnQueueUpdated;
    engine::Event<Fisher*> OnQueueCompleted;
    bool FirstFisherArrived = false;
    engine::Handle<LocketCashier> Cashier;
    float FirstLineArrivedCheck = 0.f;

    // Appends the fisher; onQueueUpdate gets each new place (now and whenever one ahead is let
    // in), onQueueCompleted runs once when this fisher is let in. Returns the place behind it.
    engine::Vector3 WaitInLine(Fisher* fisher,
                               std::function<void(engine::Vector3, engine::Quaternion)> onQueueUpdate,
                               std::function<void()> onQueueCompleted);
    // Lets the front fisher in; false (nothing happens) with an empty queue.
    bool NextQueue();
    // The player lets the front fisher in for `hours` of fishing: it must have reached the
    // booth; the fee goes to Money and counts as a "Loket_Service". False (nothing changes)
    // with no fisher at the booth.
    bool CheckIn(int hours);
    engine::Vector3 GetQueuePos(int Idx) const;
    engine::Quaternion QueueRotation() const;
    // The number of fishers waiting whose objects still live.
    int QueueLength() const;
    // The fisher at the front, or null.
    Fisher* FrontFisher() const;

    // Shows the booth (collider and model holder) in that skin and saves it. Nothing for a
    // site the record does not own. A skin without a model keeps the model shown.
    void SetSkin(const LoketSkinItem* skin);
    // The gate model, its second part moved beside the frame and its third swung open.
    void SetGateSkin(const GateSkinItem* skin);
    // Places the parts of a gate model as the gate wears them.
    static void FitGateParts(engine::Transform* model);

    void Awake() override;
    void Start() override;
    void Update() override;

    bool Interactable() const override;
    std::string InteractLabel() const override { return "Loket"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::EnterRoom;
    }
    void Interact() override;

private:
    void dropGone();
    int indexOf(const Fisher* fisher) const;
    void onScreenClosed();
    void save();
    Rivadan::UI::LoketMenu* menu() const;

    engine::Handle<Rivadan::UI::LoketMenu> loketMenu;
    // The player's top-level object this booth hid, shown again when its screen closes.
    engine::Handle<engine::GameObject> hiddenPlayer;
    bool viewing = false;
};

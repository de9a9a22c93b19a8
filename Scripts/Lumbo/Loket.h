#pragma once
// The ticket booth of a pond site: fishers line up in its queue, 1 m apart behind the front
// place (`QueueLine`), and the front one is let in to a seat of `MainLumbo`. The booth screen
// is not built yet, so using the booth only says so in the log; a script (or a cashier) lets
// the front fisher in through NextQueue.
#include "Scripts/Manager/IInteractable.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}
class Fisher;
class Lumbo;

class Loket : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(Loket)

public:
    engine::Handle<Lumbo> MainLumbo;
    engine::Handle<engine::Transform> QueueLine;
    int LocketIdx = 0;
    std::vector<engine::Handle<Fisher>> FisherQueue;
    engine::Event<> OnQueueUpdated;
    engine::Event<Fisher*> OnQueueCompleted;
    bool FirstFisherArrived = false;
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

    void Update() override;

    std::string InteractLabel() const override { return "Loket"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::EnterRoom;
    }
    void Interact() override;

private:
    void dropGone();
    int indexOf(const Fisher* fisher) const;
};

#include "Scripts/Lumbo/Loket.h"

#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Fisher.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <algorithm>
#include <memory>
#include <string>

using namespace engine;

Vector3 Loket::GetQueuePos(int Idx) const {
    const Transform* line = QueueLine.Get();
    const Transform* t = line ? line : transform();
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

int Loket::QueueLength() const {
    return static_cast<int>(std::count_if(FisherQueue.begin(), FisherQueue.end(),
                                          [](const Handle<Fisher>& f) { return static_cast<bool>(f); }));
}

Vector3 Loket::WaitInLine(Fisher* fisher, std::function<void(Vector3, Quaternion)> onQueueUpdate,
                          std::function<void()> onQueueCompleted) {
    dropGone();
    FisherQueue.push_back(fisher);
    const int idx = static_cast<int>(FisherQueue.size()) - 1;
    Transcript::Write("fisher-queued " + fisher->Tag() + " loket " + std::to_string(LocketIdx) + " place " +
                      std::to_string(idx));
    if (onQueueUpdate) onQueueUpdate(GetQueuePos(idx), QueueRotation());
    // Owned by the fisher, so a fisher destroyed while waiting is never called back.
    auto sub = std::make_shared<Subscription>();
    Handle<Fisher> self = fisher;
    *sub = OnQueueCompleted.Add(fisher, [this, self, sub, onQueueUpdate, onQueueCompleted](Fisher* let) {
        if (!self) return;
        if (let == self.Get()) {
            OnQueueCompleted.Remove(*sub);
            if (onQueueCompleted) onQueueCompleted();
            return;
        }
        const int at = indexOf(self.Get());
        if (at >= 0 && onQueueUpdate) onQueueUpdate(GetQueuePos(at), QueueRotation());
    });
    OnQueueUpdated.Invoke();
    return GetQueuePos(idx + 1);
}

bool Loket::NextQueue() {
    dropGone();
    if (FisherQueue.empty()) return false;
    FirstFisherArrived = false;
    Fisher* front = FisherQueue.front().Get();
    FisherQueue.erase(FisherQueue.begin());
    OnQueueCompleted.Invoke(front);
    OnQueueUpdated.Invoke();
    return true;
}

bool Loket::CheckIn(int hours) {
    dropGone();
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
    const Vector3 check = t->position() - t->forward();
    const bool arrived = Vector3::Distance(FisherQueue.front()->transform()->position(), check) < 2.f;
    if (arrived != FirstFisherArrived) {
        FirstFisherArrived = arrived;
        OnQueueUpdated.Invoke();
    }
}

void Loket::Interact() {
    Log::Info("Loket: the booth was used (its screen is not built yet)");
}

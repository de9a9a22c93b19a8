/*
 * Moves an item from the map into storage, holding quest items to their limit. Allowance works out
 * the units still permitted; AtLimit applies it both at start and on each press, since the amount
 * held can change in between. PickableSpawner uses the same allowance to thin out a group.
 */
#include "Scripts/NPC/PickableObject.h"

#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/ScriptableObjects/QuestItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <algorithm>
#include <climits>

int PickableObject::Allowance(const InventoryItem* item) {
    const auto* quest = dynamic_cast<const QuestItem*>(item);
    if (!quest) return INT_MAX;
    auto* inv = Instance::Find<Inventory>();
    const int held = inv ? inv->GetItemCountID(quest->Key) : 0;
    // Holding more than the limit gives 0, not a negative number: MaxItem 3 with 5 held is 0.
    // Without an inventory nothing counts as held, so the full MaxItem is allowed.
    return std::max(0, quest->MaxItem - held);
}

bool PickableObject::AtLimit() const {
    return dynamic_cast<const QuestItem*>(Item) && Allowance(Item) <= 0;
}

void PickableObject::Start() {
    if (AtLimit()) engine::Destroy(gameObject());
}

void PickableObject::Interact() {
    if (!Item) return;
    if (AtLimit()) {
        engine::Transcript::Write("pickup-refused " + Item->Key + " limit");
        return;
    }
    const bool quest = dynamic_cast<const QuestItem*>(Item) != nullptr;
    engine::Handle<PickableObject> self(this);
    // The event, the removal from the interaction list and the destruction happen in the callback,
    // which uses a handle in case this object is gone by then.
    const bool added = Inventory::Add(Item, Count, [self, quest] {
        PickableObject* p = self.Get();
        if (!p) return;
        if (quest && Instance::Has<AudioManager>()) AudioManager::Play("Item_Pickup");
        engine::Transcript::Write("pickup " + p->Item->Key + " " + std::to_string(p->Count));
        if (auto* mm = Instance::Find<Velkor::Gameplay::Missions::MissionManager>())
            mm->RegisterEvent("Item_Pickup_" + p->Item->Key);
        if (auto* im = Instance::Find<Rivadan::Interaction::InteractionManager>()) im->RemoveInteraction(p);
        engine::Destroy(p->gameObject());
    });
    if (!added) engine::Transcript::Write("pickup-refused " + Item->Key + " full");
}

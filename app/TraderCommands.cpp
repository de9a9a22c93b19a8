/*
 * Lets a script click a slot in an open trader's picker, lists the traders, and hashes their
 * state. The click goes through the callback and filter that Inventory holds from the last time
 * its picker was shown, so a trader must have opened it first. Listing and hashing walk the same
 * traders through eachTrader() and count waiting items with pending().
 */
#include "TraderCommands.h"

#include "StateHash.h"

#include "Scripts/Manager/IInteractable.h"
#include "Scripts/NPC/Mariadi.h"
#include "Scripts/NPC/StoreWaiter.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/Storage/StorageClickedItemInfo.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"

namespace app {

namespace {

// Items chosen but not yet traded, for the two trader types that keep such a list; other traders
// count as 0.
int pending(engine::GameObject* g) {
    if (auto* m = g->GetComponent<Mariadi>()) return m->SellItems.size();
    if (auto* w = g->GetComponent<StoreWaiter>()) return w->SelectedItems.size();
    return 0;
}

// Visits only direct children of "Traders" that are interactable. Without that root fn is not
// called, so "traders" writes no line and still succeeds.
template <class Fn> void eachTrader(Fn fn) {
    engine::GameObject* root = engine::World::Current().Find("Traders");
    if (!root) return;
    for (engine::Transform* c : root->transform()->children())
        if (auto* i = Rivadan::Interaction::IInteractable::Of(c->gameObject())) fn(c->gameObject(), i);
}

} // namespace

void RegisterTraderCommands(SimScript& script) {
    script.Register("trade-slot", "SLOT", [](const std::vector<std::string>& a, std::string& error) {
        int slot = -1;
        auto* inv = Instance::Find<Inventory>();
        if (!inv || !inv->LastClickCallback) {
            error = "no trader's storage picker is open";
            return false;
        }
        // The range is checked before the slot is used as an index, and a negative one is ruled
        // out before the cast to an unsigned type. Slots count from 0.
        if (!ParseArg(a[0], slot) || slot < 0 || slot >= static_cast<int>(inv->Items().size()) ||
            inv->Items()[static_cast<std::size_t>(slot)].IsEmpty()) {
            error = "no stack in slot " + a[0];
            return false;
        }
        const auto& s = inv->Items()[static_cast<std::size_t>(slot)];
        StorageClickedItemInfo clicked(Inventory::Ref(s.Key), s.Count, slot);
        // An empty LastShowCondition means no filter, so any known item passes; an item the picker
        // would hide must not be clickable from a script.
        if (!clicked.Item || (inv->LastShowCondition && !inv->LastShowCondition(clicked.Item))) {
            error = "slot " + a[0] + " is not shown in this picker";
            return false;
        }
        engine::Transcript::Write("trade-slot " + a[0]);
        auto click = inv->LastClickCallback; // the handler may reopen the picker
        click(clicked);
        return true;
    });
    script.Register("traders", "", [](const std::vector<std::string>&, std::string&) {
        eachTrader([](engine::GameObject* g, Rivadan::Interaction::IInteractable* i) {
            engine::Transcript::Write("trader " + g->name() + " " + i->InteractLabel() + " " +
                                      (i->Interactable() ? "offered " : "not-offered ") +
                                      std::to_string(pending(g)));
        });
        return true;
    });
}

// The label is left out, so a change in its wording alone does not alter the hash.
void HashTraders(StateHash& h) {
    eachTrader([&](engine::GameObject* g, Rivadan::Interaction::IInteractable* i) {
        h.Add(g->name());
        h.Add(i->Interactable() ? "offered" : "not-offered");
        h.Add(std::to_string(pending(g)));
    });
}

} // namespace app

/*
 * Lets a script talk to mission villagers, stand the player before one, list them and send a
 * storage stack to the trash can's confirmation, and hashes villagers and pickables. Commands that
 * take a name go through villager(), which searches the list villagers() gathers afresh from the
 * scene on each call, so no pointers are kept between commands. Refusals fill error and leave the
 * game as it was.
 */
#include "VillagerCommands.h"

#include "StateHash.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/NPC/MissionVillager.h"
#include "Scripts/NPC/PickableObject.h"
#include "Scripts/NPC/TrashCan.h"
#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/Storage/StorageClickedItemInfo.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionInfo.h"

namespace app {

namespace {

// Hidden villagers are in the list too, since only the component is looked for; callers that care
// test activeInHierarchy themselves. A map without "Villagers" gives an empty list.
std::vector<MissionVillager*> villagers() {
    std::vector<MissionVillager*> out;
    engine::GameObject* root = engine::World::Current().Find("Villagers");
    if (!root) return out;
    for (engine::Transform* c : root->transform()->children())
        if (auto* v = c->gameObject()->GetComponent<MissionVillager>()) out.push_back(v);
    return out;
}

// The name must match exactly, case included, and the first match wins. error is touched only when
// nothing is found.
MissionVillager* villager(const std::string& name, std::string& error) {
    for (MissionVillager* v : villagers())
        if (v->Name() == name) return v;
    error = "no villager '" + name + "' on this map";
    return nullptr;
}

} // namespace

void RegisterVillagerCommands(SimScript& script) {
    script.Register("talk", "NAME", [](const std::vector<std::string>& a, std::string& error) {
        MissionVillager* v = villager(a[0], error);
        if (!v) return false;
        // Tested before Interactable so that a hidden villager is reported as absent rather than
        // as walking.
        if (!v->gameObject()->activeInHierarchy()) {
            error = a[0] + " is not here";
            return false;
        }
        if (!v->Interactable()) {
            error = a[0] + " is still walking";
            return false;
        }
        engine::Transcript::Write("talk " + a[0]);
        v->Interact();
        return true;
    });
    script.Register("talk-walk", "NAME", [](const std::vector<std::string>& a, std::string& error) {
        MissionVillager* v = villager(a[0], error);
        if (!v) return false;
        auto* player = Instance::Find<PlayerController>();
        if (!player) {
            error = "no player on this map";
            return false;
        }
        // A spot 2.4 units along the villager's own forward axis. For an unrotated villager at
        // (10, 0, 5) that is (10, 0, 7.4), and the player is turned to look back along -z. Neither
        // hiding nor walking is checked here, so a walking villager may move on afterwards.
        const engine::Vector3 at =
            v->transform()->position() + v->transform()->rotation() * engine::Vector3{0, 0, 2.4f};
        player->Snap(at, engine::Quaternion::LookRotation(v->transform()->position() - at));
        engine::Transcript::Write("talk-walk " + a[0]);
        return true;
    });
    script.Register("villagers", "", [](const std::vector<std::string>&, std::string&) {
        for (MissionVillager* v : villagers())
            engine::Transcript::Write("villager " + v->Name() + " " +
                                      (v->currentMission ? v->currentMission->Mission->Key : "-") + " " +
                                      (!v->gameObject()->activeInHierarchy() ? "hidden"
                                       : v->ArrivedAtDestination             ? "arrived"
                                                                             : "walking"));
        return true;
    });
    script.Register("trash", "SLOT", [](const std::vector<std::string>& a, std::string& error) {
        int slot = -1;
        auto* inv = Instance::Find<Inventory>();
        // ParseArg must come first, as it fills slot for the range test, and the range test must
        // precede the indexing. With 12 slots, 11 is the last one accepted.
        if (!ParseArg(a[0], slot) || !inv || slot < 0 || slot >= static_cast<int>(inv->Items().size()) ||
            inv->Items()[static_cast<std::size_t>(slot)].IsEmpty()) {
            error = "no stack in slot " + a[0];
            return false;
        }
        const auto& s = inv->Items()[static_cast<std::size_t>(slot)];
        StorageClickedItemInfo clicked(Inventory::Ref(s.Key), s.Count, slot);
        if (!clicked.Item) {
            error = "slot " + a[0] + " holds an unknown item";
            return false;
        }
        TrashCan::Confirm(clicked); // the popup's "Buang" is pressed with `popup`
        return true;
    });
}

// Only the arrival flag is hashed, so a villager being hidden does not show here, unlike in the
// "villagers" listing.
void HashVillagers(StateHash& h) {
    for (MissionVillager* v : villagers()) {
        h.Add(v->Name());
        h.Add(v->currentMission ? v->currentMission->Mission->Key : "-");
        h.Add(v->ArrivedAtDestination ? "arrived" : "walking");
    }
    if (engine::GameObject* picks = engine::World::Current().Find("Pickables")) {
        // A std::function because the lambda has to call itself by name. An active object "Can"
        // whose item key is "can" adds "Can+can"; switched off, it adds "Can-can", so the hash
        // tells the two apart.
        std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
            for (engine::Transform* c : t->children()) {
                if (auto* p = c->gameObject()->GetComponent<PickableObject>())
                    h.Add(c->gameObject()->name() + (c->gameObject()->activeInHierarchy() ? "+" : "-") +
                          (p->Item ? p->Item->Key : ""));
                // Descends whether or not this child is a pickable, so ones nested under grouping
                // objects are found at any depth.
                walk(c);
            }
        };
        walk(picks->transform());
    }
}

} // namespace app

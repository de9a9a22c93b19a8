/*
 * Reveals hidden groups of pickables on request and carries their leftovers between visits. Awake
 * indexes the groups, listens for mission actions and takes over messages from an earlier visit;
 * these requests and direct calls to Spawn all join one queue. Update takes one key a frame and
 * show trims the group before revealing it. SpawnRefs holds just the groups not yet shown, so a
 * repeated request is dropped. OnDestroy writes the messages that the next Awake reads.
 */
#include "Scripts/NPC/PickableSpawner.h"

#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/NPC/PickableObject.h"
#include "Scripts/ScriptableObjects/QuestItem.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <algorithm>
#include <functional>

using namespace engine;
using Rivadan::Gameplay::CrossSceneMessage;

namespace {
// Removes the prefix wherever the scan finds it, not just at the front: "Spawn_A_Spawn_B" becomes
// "A_B".
std::string withoutPrefix(std::string word) {
    const std::string p = PickableSpawner::MessagePrefix;
    for (std::size_t at = word.find(p); at != std::string::npos; at = word.find(p, at))
        word.erase(at, p.size());
    return word;
}

// Depth first, a parent ahead of its own children; t itself is not examined. This order decides
// which quest objects are kept when the allowance runs short.
void collect(Transform* t, std::vector<PickableObject*>& out) {
    for (Transform* child : t->children()) {
        if (auto* p = child->gameObject()->GetComponent<PickableObject>()) out.push_back(p);
        collect(child, out);
    }
}
} // namespace

void PickableSpawner::Awake() {
    Instance::Set(this);
    for (const SpawnInfo& s : Spawns)
        SpawnRefs[s.Key] = s.SpawnObject;
    Velkor::Gameplay::Missions::MissionManager::OnMissionAction.Add(this, [this](const std::string& action) {
        if (action.find("Spawn") != std::string::npos) Spawn(withoutPrefix(action));
    });
    auto* messages = Instance::Find<CrossSceneMessage>();
    if (!messages) return;
    for (const std::string& key : messages->Messages()) {
        if (key.rfind(MessagePrefix, 0) != 0) continue;
        const std::string group = key.substr(std::string(MessagePrefix).size());
        if (!SpawnRefs.count(group)) continue; // another map's group: it waits for that map
        // A message without a name list leaves no carried_ entry, and show then treats the group
        // as untouched and drops nothing as already picked.
        if (const auto* names = messages->GetMessageAs<std::vector<std::string>>(key))
            carried_[group] = *names;
        messages->TryRemove(key);
        SpawnQueue.push_back(group);
    }
}

void PickableSpawner::Spawn(const std::string& Key) {
    SpawnQueue.push_back(Key);
}

bool PickableSpawner::Shown(const std::string& Key) const {
    // A key missing from SpawnRefs could also be unknown, so the group must be listed in Spawns
    // and be active as well.
    for (const SpawnInfo& s : Spawns)
        if (s.Key == Key) return !SpawnRefs.count(Key) && s.SpawnObject && s.SpawnObject->activeSelf();
    return false;
}

void PickableSpawner::Update() {
    if (SpawnQueue.empty()) return;
    const std::string key = SpawnQueue.front();
    SpawnQueue.pop_front();
    auto it = SpawnRefs.find(key);
    GameObject* group = it == SpawnRefs.end() ? nullptr : it->second.Get();
    if (!group) {
        Transcript::Write("spawn-dropped " + key);
        return;
    }
    show(key, group);
    SpawnRefs.erase(key);
}

void PickableSpawner::show(const std::string& key, GameObject* group) {
    std::vector<PickableObject*> all;
    collect(group->transform(), all);
    auto picked = carried_.find(key);
    std::vector<PickableObject*> kept;
    for (PickableObject* p : all) {
        // Matching goes by object name, so pickables within a group need distinct names to be told
        // apart. This pass comes first so that objects already picked use up none of the allowance
        // below.
        if (picked != carried_.end() && std::find(picked->second.begin(), picked->second.end(),
                                                  p->gameObject()->name()) == picked->second.end()) {
            Destroy(p->gameObject()); // picked on an earlier visit
            continue;
        }
        kept.push_back(p);
    }
    // Quest objects: no more units than the player may still hold, per item kind.
    std::map<const InventoryItem*, int> allowed;
    int shown = 0;
    for (PickableObject* p : kept) {
        if (!dynamic_cast<const QuestItem*>(p->Item)) {
            ++shown;
            continue;
        }
        auto [entry, fresh] = allowed.try_emplace(p->Item, 0);
        if (fresh) entry->second = PickableObject::Allowance(p->Item);
        if (p->Count <= entry->second) {
            entry->second -= p->Count;
            ++shown;
        } else {
            // Once one object does not fit, later ones of that kind are refused too. With an
            // allowance of 3 and counts 2, 2, 1, the first leaves 1, the second sets it to 0 and
            // the third is removed although 1 unit was left before.
            entry->second = 0;
            Destroy(p->gameObject());
        }
    }
    // Activated only after the surplus has been marked for removal.
    group->SetActive(true);
    Transcript::Write("spawn-group " + key + " " + std::to_string(shown));
}

void PickableSpawner::OnDestroy() {
    auto* messages = Instance::Find<CrossSceneMessage>();
    if (!messages) return;
    for (const SpawnInfo& s : Spawns) {
        GameObject* group = s.SpawnObject.Get();
        if (!group || !group->activeSelf()) continue;
        std::vector<PickableObject*> left;
        collect(group->transform(), left);
        std::vector<std::string> names;
        for (PickableObject* p : left)
            if (!p->gameObject()->markedForDestroy()) names.push_back(p->gameObject()->name());
        const std::string message = MessagePrefix + s.Key;
        // An emptied group clears its message, so that no older list brings it back.
        if (names.empty())
            messages->TryRemove(message);
        else
            messages->Send(message, names);
    }
}

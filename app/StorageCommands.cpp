/*
 * Registers commands that change the storage and the missions, and adds that same state to the
 * hash. A handler first writes its command to the transcript, so a refused step leaves a line too,
 * then checks its arguments and finds the scene's objects. Lookups happen on each call, not at
 * registration, so a handler works on what exists when the step runs. A refusal returns false with
 * the reason in error.
 */
#include "StorageCommands.h"

#include "Scripts/ScriptableObjects/InventoryItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/Transcript.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

namespace app {

namespace {

using Velkor::Gameplay::Missions::MissionManager;

// Accepts "3" but refuses "0", "-2", "+3" and "3x". out may already hold the refused value on
// false, so callers return at once.
bool count(const std::string& text, int& out, std::string& error) {
    if (ParseArg(text, out) && out > 0) return true;
    error = "'" + text + "' is not a count above 0";
    return false;
}

const char* reasonText(Inventory::TakeFailureReason r) {
    switch (r) {
    case Inventory::TakeFailureReason::NoItem:
        return "none held";
    case Inventory::TakeFailureReason::NotEnough:
        return "not enough held";
    case Inventory::TakeFailureReason::IndexOutOfRange:
        // Leaves the switch for the shared return below, which also gives a result for a value
        // that matches no case.
        break;
    }
    return "no such slot";
}

} // namespace

void RegisterStorageCommands(SimScript& script) {
    script.Register("give", "KEY COUNT", [](const std::vector<std::string>& args, std::string& error) {
        engine::Transcript::Write("give " + args[0] + " " + args[1]);
        int n = 0;
        if (!count(args[1], n, error)) return false;
        // Tested apart from the item, so a scene without storage and a wrong key give different
        // messages.
        if (!Instance::Find<Inventory>()) {
            error = "no storage in this scene";
            return false;
        }
        const InventoryItem* item = Inventory::Ref(args[0]);
        if (!item) {
            error = "no item '" + args[0] + "'";
            return false;
        }
        if (Inventory::Add(item, n)) return true;
        error = "the storage has no room for " + args[1] + " " + args[0];
        return false;
    });
    script.Register("take", "KEY COUNT", [](const std::vector<std::string>& args, std::string& error) {
        engine::Transcript::Write("take " + args[0] + " " + args[1]);
        int n = 0;
        if (!count(args[1], n, error)) return false;
        if (!Instance::Find<Inventory>()) {
            error = "no storage in this scene";
            return false;
        }
        // Take answers through callbacks, and ok turns true only in the success one. Both capture
        // locals by reference, so they have to run before Take returns.
        bool ok = false;
        Inventory::Take(
            args[0], n, [&](const InventoryItem*, int) { ok = true; },
            [&](Inventory::TakeFailureReason r) {
                error = "cannot take " + args[1] + " " + args[0] + ": " + reasonText(r);
            });
        return ok;
    });
    script.Register("event", "KEY", [](const std::vector<std::string>& args, std::string& error) {
        engine::Transcript::Write("event " + args[0]);
        auto* missions = Instance::Find<MissionManager>();
        if (!missions) {
            error = "no mission manager in this scene";
            return false;
        }
        // The key is not checked against the missions here, so the step counts as run whatever key
        // is given.
        missions->RegisterEvent(args[0]);
        return true;
    });
    script.Register("claim", "MISSIONKEY", [](const std::vector<std::string>& args, std::string& error) {
        engine::Transcript::Write("claim " + args[0]);
        auto* missions = Instance::Find<MissionManager>();
        if (!missions) {
            error = "no mission manager in this scene";
            return false;
        }
        const auto* info = missions->GetInfo(args[0]);
        if (!info) {
            error = "no mission '" + args[0] + "'";
            return false;
        }
        // A false return does not tell an unfinished mission from a claimed one, so the message
        // names both.
        if (missions->ClaimMission(info)) return true;
        error = "mission '" + args[0] + "' is not finished or already claimed";
        return false;
    });
}

// Slots and missions are added in their stored order, so the same items in other slots give a
// different hash. The leading word keeps the three kinds of record apart, and a scene without
// storage or missions adds nothing for that part.
void HashStorageAndMissions(StateHash& hash) {
    if (auto* inventory = Instance::Find<Inventory>())
        for (const auto& slot : inventory->Items())
            hash.Add("slot " + slot.Key + " " + std::to_string(slot.Count));
    if (auto* missions = Instance::Find<MissionManager>()) {
        for (const auto& m : missions->Missions())
            hash.Add("mission " + m.MissionKey + " " + std::to_string(m.Progress));
        if (missions->Data)
            for (const auto& key : missions->Data->ClaimedMissions)
                hash.Add("claimed " + key);
    }
}

} // namespace app

/*
 * Turns action words into saved progress and visible changes in the scene. ExtraAction handles one
 * word at a time and answers true for every word it knows, even when the records are not loaded
 * and nothing could be saved. What it saves is read back at the next map start: Start shows a
 * plain bike object only if "Bike" is among the unlocked features.
 */
#include "Scripts/NPC/Abah.h"

#include "Scripts/Controller/PlayerAttackController.h"
#include "Scripts/Controller/Rideable/MotorBike.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Data/UserData.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"

#include <algorithm>

using Velkor::Data::OtherData;
using Velkor::Data::UserData;

namespace {
// Adds a name to a saved list unless it is there; false when the record is not loaded.
template <class Record> bool addOnce(std::vector<std::string> Record::*list, const std::string& name) {
    auto* record = Instance::Find<Record>();
    if (!record || !record->Loaded()) {
        engine::Log::Warning(std::string("Abah: no loaded ") + Record::StaticTypeName() + " for '" + name +
                             "'");
        return false;
    }
    auto& v = record->*list;
    // Saves only when the name is new, so a replayed word changes nothing and writes nothing, yet
    // still returns true.
    if (std::find(v.begin(), v.end(), name) == v.end()) {
        v.push_back(name);
        record->Save();
    }
    return true;
}
} // namespace

void Abah::Start() {
    MissionVillager::Start();
    auto* other = Instance::Find<OtherData>();
    const bool bike = other && std::find(other->UnlockedFeatures.begin(), other->UnlockedFeatures.end(),
                                         "Bike") != other->UnlockedFeatures.end();
    // The motorbike applies its own rules at its start (one left on another map stays there).
    if (engine::GameObject* b = BikeObject.Get(); b && !b->GetComponent<MotorBike>()) b->SetActive(bike);
}

bool Abah::ExtraAction(const std::string& word) {
    if (word == "Enable_ThrowRock") {
        auto* other = Instance::Find<OtherData>();
        if (!other || !other->Loaded()) return true;
        other->CanThrowRock = true;
        other->Save();
        // The flag is saved before the button is looked for, so the unlock is kept even on a map
        // without an attack controller.
        if (auto* attack = Instance::Find<PlayerAttackController>())
            if (engine::GameObject* button = attack->ThrowButton.Get()) button->SetActive(true);
        return true;
    }
    if (word == "Enable_Motor") {
        addOnce(&OtherData::UnlockedFeatures, "Bike");
        engine::Handle<engine::GameObject> bike = BikeObject;
        // The handle is copied and resolved again in the next frame, so a bike removed in between
        // is skipped.
        Delay::NextFrame(this, [bike] {
            engine::GameObject* b = bike.Get();
            if (!b) return;
            // The bike's own rules: one left on another map stays there.
            if (auto* motor = b->GetComponent<MotorBike>())
                motor->ApplyShowRules();
            else
                b->SetActive(true);
        });
        return true;
    }
    // Only switches the prop; nothing is saved, so this choice does not outlive the map.
    if (word == "Enable_MotorDoll" || word == "Disable_MotorDoll") {
        if (engine::GameObject* d = BikeDoll.Get()) d->SetActive(word == "Enable_MotorDoll");
        return true;
    }
    if (word == "Enable_Adik") {
        addOnce(&OtherData::UnlockedFeatures, "Adik");
        return true;
    }
    if (word == "Restore_Bike") {
        addOnce(&UserData::OwnedBikes, "Default_Fix");
        return true;
    }
    return false;
}

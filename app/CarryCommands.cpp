/*
 * Adds two script commands for the pond map: one counts the fishers by state, the other hands a
 * checked queue length to FillBusyGround. A handler refuses by filling error and returning false.
 */
#include "CarryCommands.h"

#include "BusyGround.h"

#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"

#include <map>

namespace app {

void RegisterCarryCommands(SimScript& script) {
    script.Register("fishers", "", [](const std::vector<std::string>&, std::string& error) {
        auto* manager = Instance::Find<FisherManager>();
        if (!manager || !manager->FisherParent) {
            error = "no fishers on this map";
            return false;
        }
        // The map sorts by state name, so the line does not depend on the order of the children:
        // two fishers in state B and one in A give "fishers A 1 B 2". With no fishers it is just
        // "fishers".
        std::map<std::string, int> states;
        for (engine::Transform* c : manager->FisherParent->children())
            if (const Fisher* f = c->gameObject()->GetComponent<Fisher>()) ++states[f->StateName()];
        std::string line = "fishers";
        for (const auto& [state, n] : states)
            line += " " + state + " " + std::to_string(n);
        engine::Transcript::Write(line);
        return true;
    });
    script.Register("busy-ground", "[QUEUE]", [](const std::vector<std::string>& a, std::string& error) {
        int queue = 4;
        if (!a.empty()) {
            if (!ParseArg(a[0], queue) || queue < 0 || queue > 20) {
                error = "'" + a[0] + "' is not a queue length from 0 to 20";
                return false;
            }
        }
        return FillBusyGround(queue, error);
    });
}

} // namespace app

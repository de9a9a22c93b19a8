/*
 * Registers the bike's script commands and writes its part of the state hash. The handlers look up
 * the bike, the player or the interaction button anew on each run, so no pointer outlives a scene
 * change. A command that cannot act fills the error text and returns false. Riding goes through
 * the game's own paths: the bike's Interact, held move input and presses of the shared interaction
 * button, whose label is compared first so that a different offer is not taken by mistake.
 */
#include "BikeCommands.h"

#include "PlayerCommands.h"
#include "ScriptArgs.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/Rideable/MotorBike.h"
#include "Scripts/Controller/Rideable/MotorWay.h"
#include "Scripts/Controller/Rideable/Pocong.h"
#include "Scripts/Data/OtherData.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/ScriptableObjects/BikeSkin.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <cmath>

namespace app {

using namespace engine;

namespace {

// Null means either no object of that name or one without the component. A found bike may still be
// hidden, so a caller that needs it usable tests activeInHierarchy itself, as bike-on does.
MotorBike* findBike(World& world) {
    GameObject* g = world.Find("MotorBike", true);
    return g ? g->GetComponent<MotorBike>() : nullptr;
}

// The label on the interaction button, when it is shown.
std::string offered(ui::Button*& button) {
    // The label is the button's second child, hence the demand for at least two children. An empty
    // result covers a missing manager, a hidden button and a missing text alike. The button
    // reference is filled even when the result is empty, so it says nothing about whether an offer
    // is shown; a non-empty label does guarantee that it is not null.
    auto* manager = Instance::Find<Rivadan::Interaction::InteractionManager>();
    button = manager ? manager->InteractButton.Get() : nullptr;
    if (!button || !button->gameObject()->activeInHierarchy() || button->transform()->childCount() < 2)
        return {};
    auto* text = button->transform()->GetChild(1)->gameObject()->GetComponent<ui::Text>();
    return text ? text->text : std::string();
}

} // namespace

void RegisterBikeCommands(SimScript& script, World& world) {
    script.Register("unlock", "FEATURE", [&world](const std::vector<std::string>& a, std::string& error) {
        auto* other = Instance::Find<Velkor::Data::OtherData>();
        if (!other) {
            error = "no OtherData";
            return false;
        }
        auto& f = other->UnlockedFeatures;
        // A feature is stored once however often it is unlocked: running "unlock Bike" twice
        // leaves one entry, though the record is saved and the show rules are applied both times.
        if (std::find(f.begin(), f.end(), a[0]) == f.end()) f.push_back(a[0]);
        other->Save();
        Transcript::Write("unlock " + a[0]);
        // As Abah's unlock does: the map's bike shows by its own rules.
        if (MotorBike* bike = findBike(world); bike && a[0] == "Bike") bike->ApplyShowRules();
        return true;
    });
    script.Register("bike-on", "", [&world](const std::vector<std::string>&, std::string& error) {
        MotorBike* bike = findBike(world);
        auto* player = Instance::Find<PlayerController>();
        if (!bike || !bike->gameObject()->activeInHierarchy() || !player) {
            // The reason names the first thing missing: no bike, then no player, and only with
            // both present the inactive bike.
            error = bike ? (player ? "the bike is not on this map" : "no player in this scene")
                         : "no bike in this scene";
            return false;
        }
        if (bike->Rided) {
            error = "already riding";
            return false;
        }
        Transcript::Write("bike-on");
        Transform* t = bike->transform();
        // The player must stand beside the bike before Interact runs. With the bike at x 10 and
        // its right along +x, the player lands at x 11.2, turned the same way as the bike.
        player->Snap(t->position() + t->right() * 1.2f, t->rotation());
        bike->Interact();
        return true;
    });
    script.Register("bike-off", "", [](const std::vector<std::string>&, std::string& error) {
        ui::Button* button = nullptr;
        Transcript::Write("bike-off");
        // The left side has to run first, as it fills the button that Press is then called on; a
        // label of "Turun" means the button was found.
        if (offered(button) == "Turun" && button->Press()) return true;
        error = "no Turun offered";
        return false;
    });
    script.Register("ride", "THROTTLE STEER SECONDS",
                    [&world](const std::vector<std::string>& a, std::string& error) {
                        float y, x, seconds;
                        // The script gives throttle first, but the move input takes x, the
                        // steering, first. "ride 1 -0.5 2" therefore becomes x -0.5, y 1 for 2
                        // seconds. The checks stop at the first bad argument, whose error is kept,
                        // and the three numbers are read only after all of them parsed.
                        if (!ScriptNumber(a[0], -1, 1, y, error, "ride THROTTLE") ||
                            !ScriptNumber(a[1], -1, 1, x, error, "ride STEER") ||
                            !ScriptNumber(a[2], 0, MaxHoldSeconds, seconds, error, "ride SECONDS"))
                            return false;
                        Transcript::Write("ride " + a[0] + " " + a[1] + " " + a[2]);
                        HoldMoveInput(world, x, y, seconds);
                        return true;
                    });
    script.Register("ghost-chance", "P", [&world](const std::vector<std::string>& a, std::string& error) {
        float p;
        MotorBike* bike = findBike(world);
        Pocong* ghost = bike ? bike->Ghost.Get() : nullptr;
        // Parsing comes first because p has no value until it succeeds. When both the number and
        // the ghost are wrong, the missing ghost is the reason given.
        if (!ParseArg(a[0], p) || p < 0 || p > 1 || !ghost) {
            error = ghost ? "ghost-chance needs a share from 0 to 1" : "no ghost on this map";
            return false;
        }
        ghost->ShowPercentage = p;
        Transcript::Write("ghost-chance " + a[0]);
        return true;
    });
    script.Register("take-exit", "", [&world](const std::vector<std::string>&, std::string& error) {
        ui::Button* button = nullptr;
        const std::string label = offered(button);
        MotorBike* bike = findBike(world);
        MotorWay* way = bike ? bike->LastMotorway.Get() : nullptr;
        Transcript::Write("take-exit");
        // The label must equal the name of the road the bike last touched on record, so a button
        // showing "Turun" at that moment is left alone and the command fails.
        if (way && label == way->MapName && button->Press()) return true;
        error = "no road exit offered";
        return false;
    });
}

void HashBike(StateHash& hash) {
    if (MotorBike* bike = findBike(World::Current())) {
        const Vector3 p = bike->transform()->position();
        // Places are hashed in tenths of a unit, so x 12.34 becomes 123 and smaller drifts mostly
        // stay out of the hash. Height is not included.
        hash.Add("bike " + std::to_string(bike->gameObject()->activeSelf()) + " " +
                 std::to_string(bike->Rided) + " " + std::to_string(std::lround(p.x * 10)) + " " +
                 std::to_string(std::lround(p.z * 10)) + " " +
                 (bike->CurrentSkin ? bike->CurrentSkin->Key : "none"));
    }
    if (auto* m = Instance::Find<Rivadan::Gameplay::CrossSceneMessage>())
        if (const auto* r = m->GetMessageAs<MotorBike::MotorPosition>("MotorPosition")) {
            // This part does not depend on a bike being in the scene, since the record is carried
            // between scenes. Maps are visited in a fixed order and one without a stored pose adds
            // nothing; a pose at x 12, z -3.5 adds its map name, 120 and -35. The cast only allows
            // the call to Of; the record is read, not changed.
            std::string s = std::string("bike-left-on ") + GameMapName(r->LastMap);
            for (GameMap map : {GameMap::Lumbo, GameMap::Kampung, GameMap::Kota})
                if (const auto& pose = const_cast<MotorBike::MotorPosition*>(r)->Of(map))
                    s += std::string(" ") + GameMapName(map) + " " +
                         std::to_string(std::lround(pose->Position.x * 10)) + " " +
                         std::to_string(std::lround(pose->Position.z * 10));
            hash.Add(s);
        }
}

} // namespace app

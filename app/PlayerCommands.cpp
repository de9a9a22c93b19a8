/*
 * Turns replay-script lines into the input and calls that drive the player: walking, jumping and
 * sprinting go through Input, while looking, teleporting and switching view act on the
 * PlayerController directly. A walk outlasts its command, because a world system counts the hold
 * down frame by frame and then zeroes the axes. The lambdas keep a reference to the world, so it
 * must outlive the script's command table.
 */
#include "PlayerCommands.h"

#include "ScriptArgs.h"

#include "Scripts/Controller/FirstPersonMotor.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/ThirdPersonMotor.h"
#include "Scripts/Manager/InteractionManager.h"
#include "engine/core/Layers.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"

#include <cstdlib>
#include <functional>

namespace app {

using namespace engine;

namespace {

// Lets go of a held move input once its time is up.
class HeldMove : public System {
public:
    // Seconds still to hold. At zero or below, Update returns at once and leaves the axes to other
    // input.
    double left = 0;
    void Update(float dt) override {
        if (left <= 0) return;
        left -= dt;
        // The small tolerance stops a rounding remainder from stretching the hold by another
        // frame. A hold of 0.5 s with steps of 0.25 s ends in the second update.
        if (left <= 1e-9) {
            Input::SetAxis("horizontal", 0);
            Input::SetAxis("vertical", 0);
        }
    }
};

// Sane spans: a move axis is clamped to -1 .. 1 anyway, a hold of an hour is plenty, and a turn
// of ten full circles is more than any replay needs.
constexpr double MaxAxis = 100, MaxTurnDegrees = 3600;

PlayerController* player(std::string& error) {
    auto* p = Instance::Find<PlayerController>();
    if (!p) error = "no player in this scene";
    return p;
}

// Tries the world's own lookup first, then walks the roots depth first and stops at the first
// match. An inactive object ends its branch, so nothing below it is found. Returns null when no
// active object has the name.
GameObject* findByName(World& world, const std::string& name) {
    if (GameObject* g = world.Find(name)) return g;
    GameObject* found = nullptr;
    std::function<void(Transform*)> walk = [&](Transform* t) {
        if (found || !t->gameObject()->activeInHierarchy()) return;
        if (t->gameObject()->name() == name) {
            found = t->gameObject();
            return;
        }
        for (Transform* c : t->children())
            walk(c);
    };
    for (GameObject* root : world.AllRoots())
        walk(root->transform());
    return found;
}

} // namespace

void HoldMoveInput(World& world, float x, float y, double seconds) {
    // One HeldMove serves the whole world. A new hold overwrites the time and axes of the one
    // before, so holds do not add up or queue.
    auto* held = world.FindSystem<HeldMove>();
    if (!held) held = world.AddSystem<HeldMove>();
    held->left = seconds;
    Input::SetAxis("horizontal", Mathf::Clamp(x, -1.f, 1.f));
    Input::SetAxis("vertical", Mathf::Clamp(y, -1.f, 1.f));
}

void RegisterPlayerCommands(SimScript& script, World& world) {
    script.Register("walk", "DX DZ SECONDS", [&world](const std::vector<std::string>& a, std::string& error) {
        float dx, dz, seconds;
        // Axis values up to 100 are accepted here and clamped later: `walk 5 0 2` is logged as
        // typed but moves with an axis of 1.
        if (!ScriptNumber(a[0], -MaxAxis, MaxAxis, dx, error, "walk DX") ||
            !ScriptNumber(a[1], -MaxAxis, MaxAxis, dz, error, "walk DZ") ||
            !ScriptNumber(a[2], 0, MaxHoldSeconds, seconds, error, "walk SECONDS"))
            return false;
        Transcript::Write("walk " + a[0] + " " + a[1] + " " + a[2]);
        HoldMoveInput(world, dx, dz, seconds);
        return true;
    });
    script.Register("look", "DYAW DPITCH", [](const std::vector<std::string>& a, std::string& error) {
        float yaw, pitch;
        if (!ScriptNumber(a[0], -MaxTurnDegrees, MaxTurnDegrees, yaw, error, "look DYAW") ||
            !ScriptNumber(a[1], -MaxTurnDegrees, MaxTurnDegrees, pitch, error, "look DPITCH"))
            return false;
        PlayerController* p = player(error);
        if (!p) return false;
        Transcript::Write("look " + a[0] + " " + a[1]);
        // Only the motor of the active view is turned. The casts give both branches of the
        // conditional one common type.
        BodyMotor* motor = p->IsFirstPerson ? static_cast<BodyMotor*>(p->FPController.Get())
                                            : static_cast<BodyMotor*>(p->TPController.Get());
        if (motor) motor->Turn(yaw, pitch);
        return true;
    });
    script.Register("jump", "", [](const std::vector<std::string>&, std::string&) {
        Transcript::Write("jump");
        // Press and release are sent together, so the key is not left down after the command.
        // Sprint differs: its key stays down until `sprint off`.
        Input::KeyDown("space");
        Input::KeyUp("space");
        return true;
    });
    script.Register("sprint", "on|off", [](const std::vector<std::string>& a, std::string& error) {
        if (a[0] != "on" && a[0] != "off") {
            error = "sprint needs on or off";
            return false;
        }
        Transcript::Write("sprint " + a[0]);
        if (a[0] == "on")
            Input::KeyDown("left shift");
        else
            Input::KeyUp("left shift");
        return true;
    });
    script.Register("teleport", "NAME", [&world](const std::vector<std::string>& a, std::string& error) {
        PlayerController* p = player(error);
        if (!p) return false;
        GameObject* target = findByName(world, a[0]);
        if (!target) {
            error = "no object '" + a[0] + "'";
            return false;
        }
        // In front of it, out of its box, on the ground; facing it.
        Vector3 centre = target->transform()->position();
        // Distance from the centre to the target's edge. A target without a mesh keeps this
        // default and its own position as centre, which puts the player 1.7 away.
        float reach = 0.5f;
        bool any = false;
        Bounds box;
        for (MeshRenderer* r : target->GetComponentsInChildren<MeshRenderer>()) {
            // The first box is copied, because merging into the default one would count that
            // default as part of the target.
            if (!any)
                box = r->bounds();
            else
                box.Encapsulate(r->bounds());
            any = true;
        }
        if (any) {
            centre.x = box.center.x;
            centre.z = box.center.z;
            reach = std::max(box.extents.x, box.extents.z);
        }
        Vector3 away = p->transform()->position() - centre;
        away.y = 0;
        // A player within about 0.001 of the centre gives no usable direction, so the side behind
        // the target is taken. Its forward may be tilted, hence the second flattening; if that
        // leaves nothing, a fixed direction is used.
        if (away.SqrMagnitude() < 1e-6f) away = -target->transform()->forward();
        away.y = 0;
        away = away.Normalized();
        if (away == Vector3{}) away = Vector3::back();
        // With the centre at x 10, z 4, a reach of 2 and the player at x 10, z 0, `away` is (0, 0,
        // -1) and the spot is x 10, z 0.8, looking towards +z.
        Vector3 spot = centre + away * (reach + 1.2f);
        RaycastHit hit;
        int32_t mask = Physics::DefaultRaycastLayers & ~int32_t(LayerMask::GetMask({"Player"}));
        // The ray covers 30 above to 30 below the centre's height. Leaving out the Player layer
        // and triggers keeps it from landing on the player or on an interaction zone. The 0.02
        // lifts the player just off the surface.
        spot.y = Physics::Raycast(spot + Vector3{0, 30, 0}, Vector3::down(), hit, 60.f, mask,
                                  QueryTriggerInteraction::Ignore)
                     ? hit.point.y + 0.02f
                     : centre.y;
        Transcript::Write("teleport " + a[0]);
        p->Snap(spot, Quaternion::LookRotation(-away));
        return true;
    });
    script.Register("interact", "", [](const std::vector<std::string>&, std::string& error) {
        Transcript::Write("interact");
        auto* manager = Instance::Find<Rivadan::Interaction::InteractionManager>();
        ui::Button* button = manager ? manager->InteractButton.Get() : nullptr;
        // A hidden button counts as no interaction, and so does one whose Press refuses. The
        // transcript already holds the attempt by then.
        if (button && button->gameObject()->activeInHierarchy() && button->Press()) return true;
        error = manager ? "no interaction offered" : "no interaction manager in this scene";
        return false;
    });
    script.Register("view", "first|third", [](const std::vector<std::string>& a, std::string& error) {
        if (a[0] != "first" && a[0] != "third") {
            error = "view needs first or third";
            return false;
        }
        PlayerController* p = player(error);
        if (!p) return false;
        Transcript::Write("view " + a[0]);
        p->SwitchPOV(a[0] == "first");
        return true;
    });
}

} // namespace app

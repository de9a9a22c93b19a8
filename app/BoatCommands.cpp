/*
 * Lets a script board and steer the boat, fish and change outfit, and hashes the resulting state.
 * Most commands act at once through the game's own buttons, keys and Interact calls. A pull game
 * lasts many frames, so the pull command only sets a target on a system that lives in the world
 * and times the taps during later updates. Commands that cannot act return false with a reason.
 */
#include "BoatCommands.h"

#include "PlayerCommands.h"
#include "ScriptArgs.h"
#include "Scripts/Controller/FishingController.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerSkinController.h"
#include "Scripts/Controller/Rideable/Boat.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/ScriptableObjects/BoatSkin.h"
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "Scripts/UI/FishingMenu.h"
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
#include <cstdlib>

namespace app {

using namespace engine;

namespace {

// Null covers both a missing object and a missing component; board reports it as an error, while
// the hash just leaves the boat out.
Boat* findBoat(World& world) {
    GameObject* g = world.Find("Boat");
    return g ? g->GetComponent<Boat>() : nullptr;
}

// Plays one pull game to a number of good taps: a tap when the arrow will be on the good centre,
// then, once enough, a tap when it will be outside the zone.
class PullPlayer : public System {
public:
    // The number of good taps to reach, or -1 when idle. Zero is a real target: it makes the very
    // first tap a miss.
    int wanted = -1;
    void Update(float dt) override {
        if (wanted < 0) return;
        FishingMenu* m = Instance::Find<FishingMenu>();
        // Returning here keeps the target, so pull may be given before the game starts and the
        // player waits for it, and for the delay between taps to run out.
        if (!m || !m->Pulling || m->TapDelay > 0) return;
        // Predicts the arrow one frame ahead instead of using where it is now. With ArrowTime 0.5,
        // dt 0.02, speed 2 and a width of 100, it expects sin(0.54) * 100, about 51.4.
        const float next = std::sin(m->ArrowTime + dt * m->CurrentSpeed) * m->FullAreaWidth;
        const float d = std::fabs(next - m->TargetX());
        const bool more = m->CompletedStep < wanted;
        // Both limits keep a margin so that a slightly wrong prediction does not turn a hit into a
        // miss or the reverse. With a good width of 10 and a safe width of 30, a good tap needs a
        // distance of at most 6 and a miss one above 45.
        if ((more && d <= m->GoodAreaWidth * 0.6f) || (!more && d > m->SafeAreaWidth * 1.5f)) {
            m->Tap();
            // A single deliberate miss ends the job, as does the last step. For pull 2, taps aim
            // at the centre while CompletedStep is 0 or 1; at 2 the next tap is aimed outside and
            // the target goes back to -1. The flag still holds its value from before the tap.
            if (m->StepCount + 1 >= m->MaxStepCount || !more) wanted = -1;
        }
    }
};

} // namespace

void RegisterBoatCommands(SimScript& script, World& world) {
    script.Register("board", "", [&world](const std::vector<std::string>&, std::string& error) {
        Boat* boat = findBoat(world);
        auto* player = Instance::Find<PlayerController>();
        if (!boat || !player) {
            error = boat ? "no player in this scene" : "no boat in this scene";
            return false;
        }
        if (boat->Active) {
            error = "already aboard";
            return false;
        }
        Transcript::Write("board");
        // Moving the player comes before Interact, so boarding starts from the spawn point. A boat
        // without one is boarded from wherever the player stands.
        if (Transform* spot = boat->PlayerSpawnPoint.Get()) player->Snap(spot->position(), spot->rotation());
        boat->Interact();
        return true;
    });
    script.Register("leave", "", [](const std::vector<std::string>&, std::string& error) {
        auto* manager = Instance::Find<Rivadan::Interaction::InteractionManager>();
        ui::Button* button = manager ? manager->InteractButton.Get() : nullptr;
        Transcript::Write("leave");
        if (button && button->gameObject()->activeInHierarchy() && button->transform()->childCount() > 1) {
            auto* text = button->transform()->GetChild(1)->gameObject()->GetComponent<ui::Text>();
            // The match is exact and in capitals, so the bike's "Turun" on the same button does
            // not count as leaving the boat.
            if (text && text->text == "TURUN" && button->Press()) return true;
        }
        error = "no TURUN offered";
        return false;
    });
    script.Register("steer", "X Y SECONDS", [&world](const std::vector<std::string>& a, std::string& error) {
        float x, y, seconds;
        // Here the sideways value comes first, unlike in the ride command: "steer 0.5 1 3" holds x
        // 0.5 and y 1 for 3 seconds. The first bad argument stops the checks and sets the error.
        if (!ScriptNumber(a[0], -1, 1, x, error, "steer X") ||
            !ScriptNumber(a[1], -1, 1, y, error, "steer Y") ||
            !ScriptNumber(a[2], 0, MaxHoldSeconds, seconds, error, "steer SECONDS"))
            return false;
        Transcript::Write("steer " + a[0] + " " + a[1] + " " + a[2]);
        HoldMoveInput(world, x, y, seconds);
        return true;
    });
    script.Register("cast", "", [](const std::vector<std::string>&, std::string& error) {
        FishingMenu* m = Instance::Find<FishingMenu>();
        GameObject* idle = m ? m->IdleMenu.Get() : nullptr;
        Transcript::Write("cast");
        // The cast button is the first child of the idle menu. A button that refuses the press
        // ends in the same error as a hidden menu.
        if (idle && idle->activeInHierarchy() && idle->transform()->childCount() > 0)
            if (auto* b = idle->transform()->GetChild(0)->gameObject()->GetComponent<ui::Button>();
                b && b->Press())
                return true;
        error = "no cast control shown";
        return false;
    });
    script.Register("tap", "", [](const std::vector<std::string>&, std::string&) {
        Transcript::Write("tap");
        // Down and up are sent together so that the key is not left held for later commands. The
        // command succeeds whether or not anything reacts to it.
        Input::KeyDown("space");
        Input::KeyUp("space");
        return true;
    });
    script.Register("pull", "N", [&world](const std::vector<std::string>& a, std::string& error) {
        char* end = nullptr;
        long n = std::strtol(a[0].c_str(), &end, 10);
        // Text left over after the number is refused, so "12x" fails where "12" passes. The upper
        // limit also keeps the later conversion to int exact.
        if (!end || *end || n < 0 || n > 1000) {
            error = "pull needs a number of good taps";
            return false;
        }
        Transcript::Write("pull " + a[0]);
        // One player serves the whole world: a second pull replaces the target of the first
        // instead of adding another system that would tap as well.
        auto* p = world.FindSystem<PullPlayer>();
        if (!p) p = world.AddSystem<PullPlayer>();
        p->wanted = static_cast<int>(n);
        return true;
    });
    script.Register("outfit", "KEY", [](const std::vector<std::string>& a, std::string& error) {
        auto* skins = Instance::Find<PlayerSkinController>();
        // A missing controller and an unknown key both end in a null skin and share one error.
        const PlayerSkin* skin = skins ? skins->Ref(a[0]) : nullptr;
        if (!skin) {
            error = "no outfit '" + a[0] + "'";
            return false;
        }
        Transcript::Write("outfit " + a[0]);
        skins->SetSkin(skin);
        return true;
    });
}

void HashBoatAndOutfit(StateHash& hash) {
    if (auto* skins = Instance::Find<PlayerSkinController>())
        hash.Add("outfit " + (skins->CurrentSkin ? skins->CurrentSkin->Key : std::string("none")));
    World& world = World::Current();
    if (Boat* boat = findBoat(world)) {
        Vector3 p = boat->transform()->position();
        // Places count in hundredths, so x 3.456 becomes 346. A change in the order or wording of
        // this text changes the hash.
        hash.Add("boat " + std::to_string(boat->Active) + " " + std::to_string(std::lround(p.x * 100)) + " " +
                 std::to_string(std::lround(p.z * 100)) + " " +
                 (boat->CurrentSkin ? boat->CurrentSkin->Key : "none") + " view " +
                 std::to_string(boat->currentView));
        if (FishingController* f = boat->Fishing.Get())
            hash.Add("trip " + std::to_string(f->Active) + " " + std::to_string(static_cast<int>(f->State)) +
                     " " + std::to_string(f->trip()));
    }
}

} // namespace app

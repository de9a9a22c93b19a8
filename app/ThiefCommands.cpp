/*
 * Registers script commands that throw the player's rock, report or trigger the thief, raise
 * mission actions and count walkers, and feeds thief and walker state to the state hash. Handlers
 * look their managers up when they run, not when they are registered, so they act on whatever map
 * is loaded by then. Missing managers and bad targets are refused, with error filled, before
 * anything goes to the transcript. The reports and the hash share state() and walkerManager(), so
 * a change to either alters both.
 */
#include "ThiefCommands.h"

#include "StateHash.h"

#include "Scripts/Controller/PlayerAttackController.h"
#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/NPC/KidStealer.h"
#include "Scripts/NPC/NPCManager.h"
#include "Scripts/NPC/NPCPatrols.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

#include <cmath>

namespace app {

namespace {

// The rate of fall the throwing arc is worked out with; the rock meets its target only if its body
// falls at this rate too.
constexpr float Gravity = 9.81f;

// Caught is tested before Leaving, so a thief with both set reads as caught. Null is a valid input
// and means there is no thief.
std::string state(const KidStealer* k) {
    if (!k) return "none";
    if (k->Caught) return "caught";
    return k->Leaving ? "leaving" : "walking";
}

// Null when the map has no such object or the object lacks the component; both callers test for
// it.
NPCPatrols* walkerManager() {
    engine::GameObject* g = engine::World::Current().Find("Walkers/WalkerManager");
    return g ? g->GetComponent<NPCPatrols>() : nullptr;
}

} // namespace

void RegisterThiefCommands(SimScript& script) {
    script.Register(
        "throw-rock", "X|thief [Y] [Z]", [](const std::vector<std::string>& a, std::string& error) {
            engine::Vector3 target;
            if (a.size() == 1 && a[0] == "thief") {
                auto* m = Instance::Find<NPCManager>();
                const KidStealer* k = m ? m->Stealer() : nullptr;
                if (!k) {
                    error = "no thief to aim at";
                    return false;
                }
                target = k->transform()->position() + engine::Vector3{0, 0.6f, 0};
                // Led by where it will be when the rock gets there (flight at the throw's speed).
                if (auto* attack = Instance::Find<PlayerAttackController>(); attack && k->Agent)
                    if (engine::Transform* point = attack->FirstPersonThrowPoint.Get()) {
                        engine::Vector3 run = k->Agent->velocity();
                        run.y = 0;
                        // The lead depends on the distance and the distance on the lead, so the
                        // second pass refines the first. Each pass starts again from the thief's
                        // position, so leads do not add up. With ThrowForce 10 and a thief 10 away
                        // running straight off at 2, the first pass aims 12 away and the second
                        // 12.4. Flight time is taken as flat distance over full speed, which
                        // ignores the climb of the arc.
                        for (int i = 0; i < 2; ++i) {
                            engine::Vector3 flat = target - point->position();
                            flat.y = 0;
                            target = k->transform()->position() + engine::Vector3{0, 0.6f, 0} +
                                     run * (flat.Magnitude() / attack->ThrowForce);
                        }
                    }
            } else if (a.size() < 3 || !ParseArg(a[0], target.x) || !ParseArg(a[1], target.y) ||
                       !ParseArg(a[2], target.z)) {
                error = "throw-rock needs three numbers or 'thief'";
                return false;
            }
            auto* attack = Instance::Find<PlayerAttackController>();
            auto* player = Instance::Find<PlayerController>();
            if (!attack || !player || !attack->Rock) {
                error = "no player on this map";
                return false;
            }
            engine::Transform* point = !player->IsFirstPerson ? attack->ThirdPersonThrowPoint.Get()
                                                              : attack->FirstPersonThrowPoint.Get();
            if (!point) {
                error = "the player has no throw point";
                return false;
            }
            // The lower of the two arcs at the throw's speed that pass through the target.
            const engine::Vector3 from = point->position();
            engine::Vector3 flat = target - from;
            const float dy = flat.y;
            flat.y = 0;
            const float dx = flat.Magnitude();
            const float v = attack->ThrowForce;
            // The term under the root of the launch angle formula; below zero, no angle at this
            // speed reaches the target. For v 10, dx 5 and dy 0 it is about 7594, its root 87.1,
            // and the angle atan2(12.9, 49.05), about 14.7 degrees.
            const float disc = v * v * v * v - Gravity * (Gravity * dx * dx + 2 * dy * v * v);
            // A target straight above or below has no horizontal direction to normalize, so it is
            // refused along with those too far or too high.
            if (dx < 0.01f || disc < 0) {
                error = "the target is out of reach";
                return false;
            }
            const float angle = std::atan2(v * v - std::sqrt(disc), Gravity * dx);
            const engine::Vector3 dir =
                flat.Normalized() * std::cos(angle) + engine::Vector3{0, std::sin(angle), 0};
            engine::Transcript::Write("throw-rock " + a[0] + (a.size() >= 3 ? " " + a[1] + " " + a[2] : ""));
            // The rock the throw button makes, from the same point; scripts need not learn the skill.
            engine::GameObject* rock = engine::Instantiate(attack->Rock);
            if (!rock) return false;
            rock->transform()->SetPositionAndRotation(from, engine::Quaternion::LookRotation(dir));
            // dir has length 1, being a unit flat vector times the cosine plus an upward sine, so
            // the rock leaves at exactly v, the speed the arc was solved for.
            if (auto* body = rock->GetComponent<engine::Rigidbody>()) body->SetVelocity(dir * v);
            return true;
        });
    script.Register("thief", "", [](const std::vector<std::string>&, std::string& error) {
        auto* m = Instance::Find<NPCManager>();
        if (!m) {
            error = "no thief on this map";
            return false;
        }
        const KidStealer* k = m->Stealer();
        const FishTank* t = k ? k->TargetTank.Get() : nullptr;
        // Having no thief is a normal answer, "none" and "-", not an error. The timer is cut to
        // whole units, so 12.9 prints as 12.
        engine::Transcript::Write("thief " + state(k) + " " + (t ? t->gameObject()->name() : "-") + " " +
                                  std::to_string(static_cast<int>(m->SpawnTime)));
        return true;
    });
    script.Register("thief-visit", "", [](const std::vector<std::string>&, std::string& error) {
        auto* m = Instance::Find<NPCManager>();
        if (!m) {
            error = "no thief on this map";
            return false;
        }
        engine::Transcript::Write("thief-visit");
        // The command succeeds whether or not a thief comes of the attempt; a following "thief"
        // line shows the outcome.
        m->SpawnKidStealer();
        return true;
    });
    script.Register("mission-action", "WORD", [](const std::vector<std::string>& a, std::string&) {
        engine::Transcript::Write("mission-action " + a[0]);
        Velkor::Gameplay::Missions::MissionManager::OnMissionAction.Invoke(a[0]);
        return true;
    });
    script.Register("walkers", "", [](const std::vector<std::string>&, std::string& error) {
        NPCPatrols* w = walkerManager();
        if (!w) {
            error = "no walkers on this map";
            return false;
        }
        engine::Transcript::Write("walkers-count " + std::to_string(w->Walking()));
        return true;
    });
}

void HashThiefAndWalkers(StateHash& h) {
    if (auto* m = Instance::Find<NPCManager>()) {
        const KidStealer* k = m->Stealer();
        h.Add(state(k));
        h.Add(std::to_string(static_cast<int>(m->SpawnTime)));
        if (k) {
            const engine::Vector3 p = k->transform()->position();
            // Only the unit square on the ground goes in, so smaller moves leave the hash alone.
            // Floor keeps the squares even around zero: -0.3 gives -1, where a plain cast would
            // put it in square 0 with 0.3.
            h.Add(std::to_string(static_cast<int>(std::floor(p.x))) + "," +
                  std::to_string(static_cast<int>(std::floor(p.z))));
        }
    }
    if (NPCPatrols* w = walkerManager()) h.Add("walkers " + std::to_string(w->Walking()));
}

} // namespace app

/*
 * Drives a thief through one trip: choose a tank, walk there, take fry, walk back and be
 * destroyed. Update is the state machine, and Leaving separates the way out from the way home;
 * once set it stays set. target() and leave() only note a destination, which Update passes to the
 * agent when that stands on the mesh. gone_ marks a trip that ended by itself, and tells OnDestroy
 * to return nothing.
 */
#include "Scripts/NPC/KidStealer.h"

#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/Lumbo/LumboModels.h"
#include "Scripts/NPC/NPCManager.h"
#include "Scripts/NPC/PickableObject.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/skin/NPCSkinController.h"
#include "framework/ui/GameNotif.h"
#include "framework/ui/GameNotifInfo.h"

#include <cmath>

using namespace engine;

namespace {
std::string tankName(const FishTank* t) {
    return t ? t->gameObject()->name() : "-";
}
} // namespace

// Without a manager the list is empty, which callers treat the same as having nothing to steal.
std::vector<FishTank*> KidStealer::Candidates() {
    std::vector<FishTank*> out;
    auto* manager = Instance::Find<FishTankManager>();
    if (!manager) return out;
    for (const Handle<FishTank>& h : manager->FishTanks)
        if (FishTank* t = h.Get(); t && t->gameObject()->activeInHierarchy() && !t->SmallFishs.empty())
            out.push_back(t);
    return out;
}

// The offset runs along the z axis whatever way the tank is turned: a tank at z 10 gives a spot at
// z 12.5.
Vector3 KidStealer::SpotOf(const FishTank& tank) {
    return tank.transform()->position() + Vector3{0, 0, SpotOffset};
}

void KidStealer::Awake() {
    if (auto* skin = gameObject()->GetComponentInChildren<NPCSkinController>()) skin->Activate();
    for (Handle<Transform>* bag : {&FishBag1, &FishBag2})
        if (Transform* b = bag->Get()) b->gameObject()->SetActive(false);
}

void KidStealer::Start() {
    const auto tanks = Candidates();
    if (tanks.empty()) {
        Transcript::Write("thief-home empty");
        // Set before Destroy, so that Update, Hit and OnDestroy all ignore a thief that found
        // nothing to steal.
        gone_ = true;
        Destroy(gameObject());
        return;
    }
    startPosition = transform()->position();
    target(tanks.front());
    if (Animator* a = Anim.Get()) {
        a->SetBool("Leaving", false);
        a->SetBool("Caught", false);
    }
}

// The tank must not be null; callers pass the front of a candidate list they have found not empty.
void KidStealer::target(FishTank* tank) {
    TargetTank = tank;
    destination_ = SpotOf(*tank);
    pendingDestination_ = true;
    Transcript::Write("thief-target " + tankName(tank));
}

void KidStealer::leave() {
    destination_ = startPosition;
    pendingDestination_ = true;
    // leave() can run twice, as when a rock hits a thief already on its way home; the line is
    // written only the first time.
    if (!Leaving) Transcript::Write("thief-leaving");
    Leaving = true;
}

bool KidStealer::near(Vector3 spot) const {
    NavMeshAgent* agent = Agent.Get();
    // While a new destination waits to be handed over, the agent still has its old one. Answering
    // false here keeps the end of the old path from counting as arrival at the new one.
    if (!agent || agent->pathPending() || pendingDestination_) return false;
    const Vector3 aim = agent->hasPath() ? agent->destination() : spot;
    const Vector3 p = transform()->position();
    const float dx = p.x - aim.x, dz = p.z - aim.z;
    // Height is ignored. With a stopping distance of 0.5 the thief has arrived within 1.1 units.
    return std::sqrt(dx * dx + dz * dz) <= agent->stoppingDistance + ArriveSlack;
}

void KidStealer::Update() {
    if (gone_) return;
    NavMeshAgent* agent = Agent.Get();
    if (!agent || !agent->enabled()) return;
    if (!placed_ && agent->isOnNavMesh()) {
        placed_ = true;
        startPosition = transform()->position(); // where the mesh put it
        // A hit may have sent it home before it was placed; the destination then has to follow the
        // corrected start, or it would head for the old position.
        if (Leaving) destination_ = startPosition;
    }
    if (pendingDestination_ && agent->isOnNavMesh()) {
        pendingDestination_ = false;
        agent->SetDestination(destination_);
    }

    if (!Leaving) {
        StealCheck += Time::deltaTime();
        // The target is looked at about once a second, not each frame. If it lost its fry or was
        // switched off, the first remaining candidate replaces it.
        if (StealCheck >= 1.f) {
            StealCheck = 0;
            FishTank* t = TargetTank.Get();
            if (!t || !t->gameObject()->activeInHierarchy() || t->SmallFishs.empty()) {
                const auto tanks = Candidates();
                if (tanks.empty())
                    leave();
                else
                    target(tanks.front());
            }
        }
    }
    // Compares the squared speed: at 0.5 units a second the value is 0.25 and the thief counts as
    // standing, at 2 it is 4 and it walks.
    if (Animator* a = Anim.Get()) a->SetBool("Walking", agent->velocity().SqrMagnitude() > 1.f);

    if (Leaving) {
        if (!near(startPosition)) return;
        // The spawn is reset only for a thief that neither stole nor was hit. One that was hit
        // after stealing is logged as "empty".
        if (!Stealed && !Caught)
            if (auto* manager = Instance::Find<NPCManager>()) manager->ResetKidSpawn();
        Transcript::Write(std::string("thief-home ") + (Stealed && !Caught ? "stole" : "empty"));
        gone_ = true;
        Destroy(gameObject());
        return;
    }
    FishTank* tank = TargetTank.Get();
    if (!tank || Arrived || !near(SpotOf(*tank))) return;
    // Looked at again on arrival: the player may have emptied it on the way.
    if (tank->SmallFishs.empty() || !tank->gameObject()->activeInHierarchy()) {
        const auto tanks = Candidates();
        if (tanks.empty())
            leave();
        else
            target(tanks.front());
        return;
    }
    Transcript::Write("thief-arrived " + tankName(tank));
    // Arrived and the Leaving set by leave() both keep this block from running again, so a thief
    // steals at most once.
    Arrived = true;
    leave();
    steal(*tank);
    if (Animator* a = Anim.Get()) a->SetBool("Leaving", true);
}

// Without a fish the bag is still shown, but gets no model.
void KidStealer::setBag(Transform* bag, const SmallFishItem* fish) {
    if (!bag) return;
    bag->gameObject()->SetActive(true);
    if (fish) {
        if (GameObject* model = Rivadan::Ponds::LumboModels::Instantiate(fish->Visual, bag)) {
            model->transform()->SetLocalPosition({});
            model->transform()->SetLocalRotation(Quaternion::identity());
            model->transform()->SetLocalScale({1, 1, 1}); // our fry models are made to size
        }
    }
}

// The tank must hold at least one fry, which Update has just checked; the single-fry branch reads
// entry 0 without looking.
void KidStealer::steal(FishTank& tank) {
    Stealed = true;
    fromTank_ = &tank;
    std::string keys;
    // Both kinds are read before anything leaves the list.
    if (tank.SmallFishs.size() >= 2) {
        Fish1 = tank.SmallFishs[1].Fish;
        Fish2 = tank.SmallFishs[0].Fish;
        // Entry 1 goes first, so that taking it cannot move entry 0. The first bag therefore
        // carries entry 1 and the second entry 0.
        tank.TakeSmallFish(&tank.SmallFishs[1]);
        tank.TakeSmallFish(&tank.SmallFishs[0]);
        setBag(FishBag1.Get(), Fish1);
        setBag(FishBag2.Get(), Fish2);
    } else {
        Fish1 = tank.SmallFishs[0].Fish;
        tank.TakeSmallFish(&tank.SmallFishs[0]);
        setBag(FishBag1.Get(), Fish1);
    }
    for (const SmallFishItem* f : {Fish1, Fish2})
        if (f) keys += (keys.empty() ? "" : ",") + f->Key;
    Transcript::Write("thief-steal " + tankName(&tank) + " " + keys);
    Velkor::UI::GameNotif::Push("Ikanmu Telah Dicuri!!")->Type(Velkor::UI::NotifType::Error).Icon(Icon);
}

void KidStealer::OnCollisionEnter(const Collision& collision) {
    const GameObject* other = collision.gameObject;
    if (other && other->CompareTag("ThrowedRock")) Hit();
}

void KidStealer::dropBag(Handle<Transform>& bag, const SmallFishItem*& fish) {
    Transform* b = bag.Get();
    if (!b) return;
    // Detached first, so the bag stays where it is put and does not run along with the thief.
    b->SetParent(nullptr);
    const Vector3 p = b->position();
    b->SetPosition({p.x, BagHeight, p.z});
    b->SetRotation(Quaternion::identity());
    // The member handle is cleared, so a second hit finds no bag and drops nothing twice.
    bag = Handle<Transform>();
    if (!fish) return;
    if (auto* box = b->gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(true);
    auto* pick = b->gameObject()->AddComponent<PickableObject>();
    pick->Item = fish;
    pick->Name = fish->Name;
    pick->Count = 1;
    Transcript::Write("thief-drop " + fish->Key);
    // The fry now belongs to the pickable. Clearing the pointer keeps OnDestroy from also putting
    // it back into the tank.
    fish = nullptr;
}

// Each hit slows the thief and sends it home, but only the first one raises the mission event. It
// works before the theft too: the bags are then detached without becoming pickables.
void KidStealer::Hit() {
    if (gone_) return;
    if (!Caught) {
        Transcript::Write("thief-hit");
        if (auto* mm = Instance::Find<Velkor::Gameplay::Missions::MissionManager>())
            mm->RegisterEvent(NPCManager::CatchEvent);
    }
    if (NavMeshAgent* agent = Agent.Get()) agent->speed = CaughtSpeed;
    Caught = true;
    leave();
    dropBag(FishBag1, Fish1);
    dropBag(FishBag2, Fish2);
    if (Animator* a = Anim.Get()) {
        a->SetBool("Leaving", true);
        a->SetBool("Caught", true);
    }
}

// Reached with gone_ unset when the thief is removed in mid-trip. Fry already dropped have null
// pointers here and are skipped.
void KidStealer::OnDestroy() {
    if (gone_) return; // at home: the fry are gone, as with any thief
    int back = 0;
    FishTank* tank = fromTank_.Get();
    for (const SmallFishItem* f : {Fish1, Fish2}) {
        if (!f) continue;
        if (tank) {
            // The count grows only when AddFish runs the callback: two fry with one call are
            // logged as "thief-returned 1".
            tank->AddFish(f, [&] { ++back; });
        }
    }
    if (Fish1 || Fish2) {
        if (!tank) Log::Warning("KidStealer: removed with fry and no tank to return them to");
        Transcript::Write("thief-returned " + std::to_string(back));
    }
    Fish1 = Fish2 = nullptr;
}

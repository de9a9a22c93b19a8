/*
 * Drives a seated fisher through its attempts: Update moves CurrentState from Idle to Wait to
 * Pull, timed by StateTime. Completed is laid over Pull while the outcome shows; attemptEnd then
 * starts the next attempt or hands over to LeavingState. The float is held by this code or left to
 * physics: holdFloatAtTip freezes it on the rod, the end of the throw releases it. updateRope
 * comes first in a frame and passes on the tip it found. An open food wish blocks Idle until Serve
 * closes it.
 */
#include "Scripts/Lumbo/FisherState_Fishing.h"

#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/FisherRequestFoodController.h"
#include "Scripts/ScriptableObjects/BigFishItem.h"
#include "Scripts/ScriptableObjects/FoodItem.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/Storage/StorageMove.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/delay/Delay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// How long a catch or meal effect stays in the world.
constexpr float EffectSeconds = 2.f;

} // namespace

Fisher* FisherState_Fishing::fisher() const {
    return static_cast<Fisher*>(Owner.Get());
}

// Half a sine wave: 0 at both ends and 1 in the middle for x from 0 to 1, so a sagging line still
// meets the rod tip and the float.
float FisherState_Fishing::Curvature(float x) {
    return std::sin(Mathf::PI * x);
}

void FisherState_Fishing::StartState(Velkor::Core::StateMachine::StateMachine* machine, Component* owner) {
    StateBase::StartState(machine, owner);
    Fisher* f = fisher();
    f->ShowRod(true);
    // The rod, its line and the float hang from the hand: the bones are posed every frame while
    // the fisher is seen, and before each read of the tip when not.
    looks_.clear();
    for (Renderer* r : f->GetComponentsInChildren<SkinnedMeshRenderer>(true))
        looks_.emplace_back(r);
    if (Rigidbody* body = FishingFloat.Get())
        if (auto* r = body->GetComponent<MeshRenderer>()) looks_.emplace_back(r);
    if (Animator* anim = f->Anim.Get()) {
        anim->UpdatePose();
        anim->cullingMode = AnimatorCullingMode::AlwaysAnimate;
    }
    if (Rigidbody* body = FishingFloat.Get()) {
        // Out of the rod's hierarchy, so the swinging hand no longer carries the float along;
        // kinematic until the throw, so physics leaves it alone.
        body->transform()->SetParent(nullptr, true);
        body->isKinematic = true;
        holdFloatAtTip();
    }
    // A seated fisher must not be steered; LeavingState switches the agent on again.
    if (NavMeshAgent* agent = f->Agent.Get()) agent->SetEnabled(false);
    CurrentState = FishingState::Idle;
    StateTime = 2.f;
    Completed = false;
    ThrowTime = 0.f;
    if (Animator* anim = f->Anim.Get()) anim->SetBool("Sit", true);
    updateRope();
    f->ShowStateLabel();
}

void FisherState_Fishing::ExitState() {
    Fisher* f = fisher();
    if (Rigidbody* body = FishingFloat.Get()) {
        body->isKinematic = true;
        // Back under the rod, undoing StartState, and then onto the tip, since keeping the world
        // position would leave the float wherever it last lay.
        if (GameObject* rod = FishRod.Get()) body->transform()->SetParent(rod->transform(), true);
        holdFloatAtTip();
    }
    if (Animator* anim = f->Anim.Get()) anim->SetBool("Sit", false);
    f->ShowRod(false);
    if (Animator* anim = f->Anim.Get()) anim->cullingMode = AnimatorCullingMode::CullUpdateTransforms;
}

bool FisherState_Fishing::seen() const {
    // This frame has not been drawn yet when Update runs, so the last one is the latest that can
    // answer. Dead handles are passed over; with no live renderer the answer is no.
    const int64_t last = Time::frameCount() - 1;
    for (const auto& h : looks_)
        if (const Renderer* r = h.Get(); r && r->SeenSince(last)) return true;
    return false;
}

// Freezes the float, then places it. A given position spares another pose of the skeleton; without
// one the animator is posed here first, or the tip could be read where an earlier frame left it.
// With neither a position nor a tip the float stays where it is, frozen.
void FisherState_Fishing::holdFloatAtTip(const std::optional<Vector3>& tipPosition) {
    Rigidbody* body = FishingFloat.Get();
    if (!body) return;
    body->isKinematic = true;
    body->SetVelocity({0, 0, 0});
    if (tipPosition) {
        body->transform()->SetPosition(*tipPosition);
    } else if (Transform* tip = FishingRodTip.Get()) {
        if (Animator* anim = fisher()->Anim.Get()) anim->UpdatePose();
        body->transform()->SetPosition(tip->position());
    }
}

// Stops a sinking float: at y -0.55 it is lifted back to -0.4 and loses all its velocity, sideways
// too, so it rests where it came down. The body is not made kinematic here, so the test has to be
// repeated each frame.
void FisherState_Fishing::keepFloatAboveFloor() {
    Rigidbody* body = FishingFloat.Get();
    if (!body) return;
    Transform* t = body->transform();
    Vector3 p = t->position();
    if (p.y >= FloatFloor) return;
    p.y = FloatFloor;
    t->SetPosition(p);
    body->SetVelocity({0, 0, 0});
}

std::optional<Vector3> FisherState_Fishing::updateRope() {
    LineRenderer* rope = FishingRope.Get();
    Transform* root = FishingRodRoot.Get();
    Transform* tip = FishingRodTip.Get();
    Rigidbody* body = FishingFloat.Get();
    if (!rope || !root || !tip || !body) return std::nullopt;
    if (Animator* anim = fisher()->Anim.Get()) anim->UpdatePose();
    // The rod's root and tip hang from the hand, deep in the skeleton, which moves every frame:
    // both in one walk up the bones when they share the rod.
    Vector3 ends[2] = {root->localPosition(), tip->localPosition()};
    // Local positions are relative to the parent, so one transform of the shared parent turns both
    // into world positions; with different parents each is asked for its own.
    if (Transform* rod = tip->parent(); rod && root->parent() == rod) {
        rod->TransformPoints(ends, 2);
    } else {
        ends[0] = root->position();
        ends[1] = tip->position();
    }
    const Vector3 from = ends[1], to = body->transform()->position();
    // Written in place: the line is redrawn every frame by every fisher.
    std::vector<Vector3>& points = rope->positions;
    if (CurrentState == FishingState::Idle) {
        points.assign({ends[0], from, to});
        return from;
    }
    // The slack line sags while waiting for a bite and is pulled straight while reeling.
    points.resize(11);
    points[0] = ends[0];
    const float sag = CurrentState == FishingState::Wait ? 0.5f : 0.f;
    // Ten points from the tip (t = 0) to the float (t = 1). With a sag of 0.5, i = 4 gives t =
    // 0.44 and a curve of about 0.98, so that point hangs 0.49 below the straight line, while i =
    // 0 and i = 9 stay on the ends.
    for (int i = 0; i < 10; ++i) {
        const float t = static_cast<float>(i) / 9.f;
        points[static_cast<size_t>(i) + 1] =
            Vector3::Lerp(from, to, t) - Vector3::up() * (Curvature(t) * sag);
    }
    return from;
}

// Targets are drawn around PositionStart, not the float's present place, so they stay within 2
// units of where the bite came. Leaving out r.y keeps them at the start's height.
void FisherState_Fishing::pickJiggleTarget() {
    const Vector3 r = Random::insideUnitSphere();
    PositionTarget = PositionStart + Vector3{r.x, 0.f, r.z} * 2.f;
    NewPositionTime = Random::Range(0.1f, 0.3f);
    PositionTime = 0.f;
}

void FisherState_Fishing::Update() {
    Fisher* f = fisher();
    const float dt = Time::deltaTime();
    Animator* anim = f->Anim.Get();
    // Unseen, the line is left as it is and the skeleton unposed, unless the float hangs on the
    // tip (idle, the outcome and the throw): the float is where it would be, seen or not.
    const bool drawn = seen();
    if (anim)
        anim->cullingMode =
            drawn ? AnimatorCullingMode::AlwaysAnimate : AnimatorCullingMode::CullUpdateTransforms;
    const bool onTip = Completed || CurrentState == FishingState::Idle ||
                       (CurrentState == FishingState::Wait && ThrowTime > 0.f);
    // Nothing below moves the rod before the float is held on its tip.
    const std::optional<Vector3> tip = drawn || onTip ? updateRope() : std::nullopt;
    if (Completed) {
        holdFloatAtTip(tip);
        CompletedTime -= dt;
        if (CompletedTime <= 0.f) attemptEnd();
        return;
    }
    switch (CurrentState) {
    case FishingState::Idle: {
        // Held before the wish is checked, so the float keeps to the moving hand while the fisher
        // waits for food. StateTime stands still meanwhile, which leaves the full two seconds of
        // idling after the meal.
        holdFloatAtTip(tip);
        // An open food wish holds the next attempt back until it is served.
        if (RequestingFood) return;
        StateTime -= dt;
        if (StateTime > 0.f) return;
        const FisherManager* m = f->Manager.Get();
        const Vector2 rate = m ? m->FishCatchRate : Vector2{10.f, 30.f};
        // Wait counts from the start of the swing, so the two seconds of the throw are part of it:
        // a draw of 12 leaves the float about 10 seconds off the rod before the bite.
        StateTime = Random::Range(rate.x, rate.y);
        CurrentState = FishingState::Wait;
        ThrowTime = 2.f;
        if (anim) anim->CrossFade("Mancing_Throw", 0.3f);
        // FishingCount runs down from 3, so 4 minus it numbers the attempts 1, 2, 3.
        Transcript::Write("fisher-cast " + f->Tag() + " attempt " + std::to_string(4 - FishingCount) +
                          " bite in " + std::to_string(static_cast<int>(std::lround(StateTime))) + "s");
        break;
    }
    case FishingState::Wait:
        StateTime -= dt;
        if (ThrowTime > 0.f) {
            // The swing of the throw: the float stays on the tip, then flies off forward and up.
            ThrowTime -= dt;
            holdFloatAtTip(tip);
            // Comes true once per cast, when the swing runs out. holdFloatAtTip has just made the
            // body kinematic, so that is lifted before the velocity is set; with ThrowForce 3 the
            // float leaves at 3 forward and 1.5 up.
            if (ThrowTime <= 0.f)
                if (Rigidbody* body = FishingFloat.Get()) {
                    body->isKinematic = false;
                    const Transform* t = f->transform();
                    body->SetVelocity(t->forward() * ThrowForce + Vector3::up() * (ThrowForce * 0.5f));
                }
        }
        keepFloatAboveFloor();
        if (StateTime > 0.f) return;
        if (Rigidbody* body = FishingFloat.Get()) PositionStart = body->transform()->position();
        pickJiggleTarget();
        StateTime = 4.f;
        CurrentState = FishingState::Pull;
        if (anim) anim->CrossFade("Mancing_Pull", 0.3f);
        break;
    case FishingState::Pull: {
        StateTime -= dt;
        if (Rigidbody* body = FishingFloat.Get()) {
            keepFloatAboveFloor();
            Transform* t = body->transform();
            // Covers a share of the remaining way, a tenth of it at dt 0.02. The cap holds the
            // share at 1 in frames longer than 0.2 seconds, so the float lands on its target
            // rather than beyond it.
            t->SetPosition(Vector3::Lerp(t->position(), PositionTarget, std::min(1.f, dt * 5.f)));
            PositionTime += dt;
            if (PositionTime >= NewPositionTime) pickJiggleTarget();
        }
        if (StateTime > 0.f) return;
        if (Rigidbody* body = FishingFloat.Get()) {
            body->isKinematic = true;
            body->SetVelocity({0, 0, 0});
            Vector3 p = body->transform()->position();
            p.y = FloatFloor;
            body->transform()->SetPosition(p);
        }
        catchOrMiss();
        break;
    }
    }
}

void FisherState_Fishing::catchOrMiss() {
    Fisher* f = fisher();
    Animator* anim = f->Anim.Get();
    Lumbo* pond = f->currentLumbo.Get();
    const BigFishItem* fish = nullptr;
    // A catch needs a draw above 0.5, a pond and stock in it. The tests run in that order, so a
    // failed draw leaves the stock untouched and an empty pond is not asked for a fish; a null
    // answer counts as a miss.
    if (Random::value() > 0.5f && pond && !pond->Fishs.empty()) fish = pond->CatchRandomFish();
    const int attempt = 4 - FishingCount;
    if (fish) {
        // Both outcomes read "<tag> attempt N paid P", the catch then names its fish.
        Transcript::Write("fisher-catch " + f->Tag() + " attempt " + std::to_string(attempt) + " paid " +
                          std::to_string(fish->MoneyPrice) + " " + fish->Key);
        if (Money::Main) *Money::Main + fish->MoneyPrice;
        makeEffect();
        if (anim) anim->CrossFade("Mancing_Catch", 0.3f);
    } else {
        Transcript::Write("fisher-empty " + f->Tag() + " attempt " + std::to_string(attempt) + " paid 0" +
                          (pond && pond->Fishs.empty() ? " (no stock)" : ""));
        if (anim) anim->CrossFade("Mancing_Empty", 0.3f);
    }
    Completed = true;
    CompletedTime = 3.f;
}

void FisherState_Fishing::attemptEnd() {
    Fisher* f = fisher();
    // From 3 this reaches 2 and 1, each giving another attempt, then 0, which ends the stay. The
    // seat is passed to LeavingState before the switch, because its StartState is what frees it.
    if (--FishingCount <= 0) {
        f->LeavingState.SitPoint = SitPoint;
        NextState(&f->LeavingState);
        return;
    }
    CurrentState = FishingState::Idle;
    StateTime = 2.f;
    Completed = false;
    if (Random::value() < f->RequestFoodRate) openFoodWish();
}

void FisherState_Fishing::openFoodWish() {
    Fisher* f = fisher();
    // Returns before RequestingFood is set: a wish without a food could not be served and would
    // hold the fisher in Idle for good.
    if (!f->RequestFoodItem) {
        Log::Warning("Fisher: " + f->Tag() + " has no food to wish for");
        return;
    }
    RequestingFood = true;
    RequestItem = f->RequestFoodItem;
    Transform* head = Head ? Head.Get() : f->transform();
    if (f->RequestFoodBubble) {
        GameObject* bubble = Instantiate(f->RequestFoodBubble, head);
        RequestFoodBubble = bubble;
        Transform* icon =
            bubble && bubble->transform()->childCount() > 0 ? bubble->transform()->GetChild(0) : nullptr;
        if (auto* r = icon ? icon->gameObject()->GetComponent<MeshRenderer>() : nullptr)
            r->material().SetMainTexture(RequestItem->Icon);
    }
    if (RequestController) {
        GameObject* g = Instantiate(RequestController, f->transform());
        if (auto* c = g ? g->GetComponent<FisherRequestFoodController>() : nullptr) {
            c->Init(f);
            requestController = c;
        }
    }
    Transcript::Write("fisher-wish " + f->Tag() + " " + RequestItem->Key);
    f->ShowStateLabel();
}

void FisherState_Fishing::closeFoodWish() {
    // Clearing the flag lets Idle count on and makes further calls to Serve return false.
    // RequestItem stays set, so the flag alone tells whether a wish is open.
    RequestingFood = false;
    if (GameObject* g = requestController ? requestController->gameObject() : nullptr) Destroy(g);
    if (GameObject* g = RequestFoodBubble.Get()) Destroy(g);
    requestController = {};
    RequestFoodBubble = {};
    fisher()->ShowStateLabel();
}

void FisherState_Fishing::ServiceRequest() {
    if (!RequestingFood || !RequestItem) return;
    // The callbacks may run after this call has returned, so they hold a copy of the key and a
    // handle to the fisher; one that is gone by the time of the pick is simply not served.
    Handle<Fisher> self = fisher();
    const std::string key = RequestItem->Key;
    Transcript::Write("fisher-serve-open " + self->Tag() + " " + key);
    Inventory::Show([key](const InventoryItem* item) { return item && item->Key == key; },
                    [self](StorageClickedItemInfo picked) {
                        if (self) self->FishingState.Serve(picked);
                    });
}

bool FisherState_Fishing::Serve(const StorageClickedItemInfo& picked) {
    if (!RequestingFood || !RequestItem) return false;
    Fisher* f = fisher();
    // Another food is refused. A pick that carries no item passes, and what is taken below is the
    // wished food in either case.
    if (picked.Item && picked.Item->Key != RequestItem->Key) return false;
    // The unit leaves the storage and the fisher pays in one move, both records in one commit.
    const auto* item = RequestItem;
    const auto result =
        StorageMove()
            .Take(item, 1)
            .Other([] { return true; },
                   [this, f, item] {
                       closeFoodWish();
                       makeEffect();
                       Transcript::Write("fisher-served " + f->Tag() + " " + item->Key + " unit taken paid " +
                                         std::to_string(item->SellPrice));
                       if (Money::Main) *Money::Main + item->SellPrice;
                   })
            .Run("fisher-serve");
    if (result != StorageMove::Result::Done) {
        // Nothing left to hand over: no pay, and the fisher keeps waiting for its food.
        Log::Warning("Fisher: " + item->Key + " could not be taken from storage; " + f->Tag() +
                     " keeps waiting for it");
        Transcript::Write("fisher-serve-failed " + f->Tag() + " " + item->Key + " paid 0");
        return false;
    }
    Inventory::CloseStorage();
    return true;
}

void FisherState_Fishing::makeEffect() {
    if (!FishCatchFX) return;
    Fisher* f = fisher();
    // Made without a parent, so it stays where the fisher was and is not removed along with it.
    GameObject* fx = Instantiate(FishCatchFX, nullptr);
    if (!fx) return;
    fx->transform()->SetPosition(f->transform()->position());
    fx->transform()->SetRotation(f->transform()->rotation());
    if (!Delay::Instance()) return;
    Handle<GameObject> h = fx;
    Delay::Wait(
        [h] {
            if (h) Destroy(h.Get());
        },
        EffectSeconds);
}

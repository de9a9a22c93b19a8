#pragma once
// The fish thief: walks from where it appears to the first tank (in the tank manager's order)
// that holds fry, steals up to two and runs back, where it is removed. A rock that hits it
// ("ThrowedRock") makes it drop the bags as pickables of one fry each and run; the first hit
// raises "Kid_Stealer_Catch".
//
// Choices this game makes:
// - It looks for another tank once a second only while heading for one; once leaving it leaves.
// - Its spot (2.5 m in front of the tank) lies inside the tank's cut-out of the mesh, so the
//   agent stops at the mesh's nearest point: arrival is tested on the ground plane against the
//   agent's own destination, once no path is pending.
// - Where it appeared is read after the agent has been placed on the mesh.
// - The fry's kinds are read before any leaves the tank, and the tank is looked at again on
//   arrival: emptied meanwhile, the thief heads for the next tank with fry or leaves.
// - A thief removed with its scene while carrying fry it was not caught with puts them back
//   into the tank they came from (still saved without them otherwise); one that gets home
//   keeps them, as a thief does.
//
// Transcript: "thief-target TANK", "thief-arrived TANK", "thief-steal TANK KEY[,KEY]",
// "thief-hit", "thief-drop KEY", "thief-leaving", "thief-home stole|empty", "thief-returned N".
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class NavMeshAgent;
class Animator;
} // namespace engine
class FishTank;
class SmallFishItem;

class KidStealer : public engine::Component {
    ENGINE_TYPE(KidStealer)

public:
    static constexpr float SpotOffset = 2.5f;
    static constexpr float ArriveSlack = 0.6f;
    static constexpr float CaughtSpeed = 3.f;
    static constexpr float BagHeight = 0.113f;

    engine::Handle<engine::NavMeshAgent> Agent;
    engine::Handle<engine::Animator> Anim;
    engine::Handle<engine::Transform> FishBag1, FishBag2;
    engine::Handle<FishTank> TargetTank;
    bool Arrived = false;
    bool Leaving = false;
    bool Caught = false;
    float StealCheck = 0;
    engine::Vector3 startPosition;
    const SmallFishItem* Fish1 = nullptr;
    const SmallFishItem* Fish2 = nullptr;
    bool Stealed = false;
    std::string Icon = "Icon_BibitLele";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnDestroy() override;

    // Tanks active in the scene holding fry, in the manager's order.
    static std::vector<FishTank*> Candidates();
    // The spot in front of a tank the thief heads for.
    static engine::Vector3 SpotOf(const FishTank& tank);
    // A rock's hit (also the contact handler's work).
    void Hit();
    // Removed at home or doomed with its scene.
    bool Gone() const { return gone_; }

private:
    void leave();
    void target(FishTank* tank);
    void steal(FishTank& tank);
    bool near(engine::Vector3 spot) const;
    void setBag(engine::Transform* bag, const SmallFishItem* fish);
    void dropBag(engine::Handle<engine::Transform>& bag, const SmallFishItem*& fish);

    bool gone_ = false;
    bool placed_ = false;
    bool pendingDestination_ = false;
    engine::Vector3 destination_;
    engine::Handle<FishTank> fromTank_;
};

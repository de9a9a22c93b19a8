#pragma once
// The seated fisher makes its catch attempts: a short idle, the cast (the float flies off the rod
// tip after a two-second throw), a bite after the spawner's catch time, four seconds of pulling
// with the float jiggling, then the outcome (a fish out of the pond's stock, paid at its price,
// or nothing) shown for three seconds. After an attempt that is not the last it may ask for food;
// the next attempt waits until the player has served it.
#include "Scripts/Lumbo/Lumbo.h"
#include "engine/core/Object.h"
#include "engine/scene/Template.h"
#include "framework/statemachine/StateBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class LineRenderer;
class Renderer;
class Rigidbody;
class Transform;
} // namespace engine
class Fisher;
class FisherRequestFoodController;
class FoodItem;
struct StorageClickedItemInfo;

class FisherState_Fishing : public Velkor::Core::StateMachine::StateBase {
public:
    enum class FishingState { Idle = 0, Wait = 1, Pull = 2 };

    static constexpr float FloatFloor = -0.4f;

    float StateTime = 2.f;
    FishingState CurrentState = FishingState::Idle;
    int FishingCount = 3;
    engine::Handle<engine::GameObject> FishRod;
    engine::Handle<engine::LineRenderer> FishingRope;
    engine::Handle<engine::Rigidbody> FishingFloat;
    engine::Handle<engine::Transform> FishingRodTip, FishingRodRoot;
    // Made under the fisher with a food wish: the "Layani" interactable.
    engine::Template RequestController;
    engine::Handle<engine::Transform> Head;
    engine::Template FishCatchFX;
    float ThrowForce = 3.f;
    float NewPositionTime = 0.f, PositionTime = 0.f;
    engine::Vector3 PositionTarget, PositionStart;
    bool Completed = false;
    bool RequestingFood = false;
    engine::Handle<engine::GameObject> RequestFoodBubble;
    engine::Handle<FisherRequestFoodController> requestController;
    const FoodItem* RequestItem = nullptr;
    std::shared_ptr<Lumbo::LumboSitPoints> SitPoint;
    // Seconds the current outcome still shows, and the throw still holds the float at the tip.
    float CompletedTime = 0.f;
    float ThrowTime = 0.f;

    void StartState(Velkor::Core::StateMachine::StateMachine* machine, engine::Component* owner) override;
    void Update() override;
    void ExitState() override;

    // Opens the storage screen listing only the wished food.
    void ServiceRequest();
    // The player picked the wished food in storage: one unit is taken, and only when the take
    // succeeded is the wish closed and the food's sell price paid. False when nothing was served.
    bool Serve(const StorageClickedItemInfo& picked);
    static float Curvature(float x);

private:
    Fisher* fisher() const;
    // Redraws the line; the rod tip's world position, when the rod is there.
    std::optional<engine::Vector3> updateRope();
    // On the tip: at the position the line just found, when given.
    void holdFloatAtTip(const std::optional<engine::Vector3>& tipPosition = std::nullopt);
    void keepFloatAboveFloor();
    void pickJiggleTarget();
    void catchOrMiss();
    void attemptEnd();
    void openFoodWish();
    void closeFoodWish();
    void makeEffect();
    // Whether a view took in the figure or the float last frame.
    bool seen() const;
    // The figure's bodies and the float: what tells whether the line would be seen.
    std::vector<engine::Handle<engine::Renderer>> looks_;
};

#pragma once
// A paying customer of the pond business: walks the pond map with a navigation agent, wears a
// villager look (its animator plays the walking, sitting and fishing poses) and runs four
// states: queue at a booth, walk to a seat, fish its attempts, leave.
#include "Scripts/Lumbo/FisherState_Enter.h"
#include "Scripts/Lumbo/FisherState_Fishing.h"
#include "Scripts/Lumbo/FisherState_Leaving.h"
#include "Scripts/Lumbo/FisherState_Queue.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "framework/skin/NPCSkinController.h"
#include "framework/statemachine/StateMachine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class NavMeshAgent;
} // namespace engine
class FisherManager;
class FoodItem;
class Lumbo;

class Fisher : public engine::Component {
    ENGINE_TYPE(Fisher)

public:
    engine::Handle<engine::NavMeshAgent> Agent;
    engine::Handle<engine::Animator> Anim;
    FisherState_Queue QueueState;
    FisherState_Enter EnterState;
    FisherState_Fishing FishingState;
    FisherState_Leaving LeavingState;
    std::unique_ptr<Velkor::Core::StateMachine::StateMachine> SM;
    engine::Handle<FisherManager> Manager;
    engine::Handle<Lumbo> currentLumbo;
    bool IsFemale = false;
    float RequestFoodRate = 0.2f;
    const FoodItem* RequestFoodItem = nullptr;
    engine::Template RequestFoodBubble;
    // The look instance; its Profile holds the ten look values.
    engine::Handle<NPCSkinController> SkinProfile;
    int ProfileIdx = 0;
    bool SkinInitialized = false;
    bool StateInitialized = false;
    // The word over the head (a picture named "Label_" + the word, facing the camera); may be empty.
    engine::Handle<engine::GameObject> StateLabel;
    // Serial number given by the spawner, for the transcript.
    int Number = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A new machine starting in the given state (restored fishers).
    void InitState(Velkor::Core::StateMachine::StateBase* state);
    // Makes the look from the spawner's template SkinIdx.
    void InitSkin(int SkinIdx);
    // The same look again (a carried fisher): template SkinIdx, and on the next frame the ten
    // carried values, which replace the random ones the look drew when it was made.
    void InitSkin(int SkinIdx, NPCSkinController::NPCProfile Profile);
    void Kill();
    void ShowRod(bool shown);
    // Glides onto a seat over a second (the agent is off while seated).
    void SlideTo(engine::Vector3 position, engine::Quaternion rotation);
    // "queue", "enter", "fishing", "leaving" (the current state).
    std::string StateName() const;
    // What the label over the head says now: "ANTRI" in the queue, "JALAN" on the way to a seat,
    // "MANCING" while fishing, "LAPAR" with an open food wish; empty while leaving.
    std::string StateLabelText() const;
    // Every word the label can show, for the pictures.
    static const std::vector<std::string>& StateLabelWords();
    // Puts the current word on the label (it changes only when the word does).
    void ShowStateLabel();
    std::string Tag() const { return "#" + std::to_string(Number); }

private:
    // Hangs the rod in the look's left hand and gives the fishing state the look's head.
    void dressLook(engine::GameObject* look);

    std::string shownLabel_ = "?";
    float slideTime_ = 0.f;
    engine::Vector3 slidePos_;
    engine::Quaternion slideRot_;
};

/*
 * Runs one fisher: its look, its state machine, the label over it and the return of its seat.
 * Awake prepares the first state and Start gives it a look if none was set, then starts the
 * machine, so a spawner that wants another state or look must set it before Start. Each Update
 * applies a running slide, steps the state machine, then brings label and walking animation in
 * line with the result. The states are members of the fisher, which is why they are recognised by
 * address.
 */
#include "Scripts/Lumbo/Fisher.h"

#include "Scripts/Lumbo/FisherManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/skin/NPCSkinController.h"

#include <algorithm>

using namespace engine;

void Fisher::Awake() {
    if (!Agent) Agent = gameObject()->GetComponent<NavMeshAgent>();
    // A state chosen earlier through InitState is kept; the queue is only the default.
    if (!StateInitialized) InitState(&QueueState);
}

// Builds a new machine in place of any former one but does not start it; Start does that.
void Fisher::InitState(Velkor::Core::StateMachine::StateBase* state) {
    SM = std::make_unique<Velkor::Core::StateMachine::StateMachine>(this, state);
    StateInitialized = true;
}

// A bad index or a missing manager changes nothing, so SkinInitialized stays false on a new fisher
// and Start draws a random look.
void Fisher::InitSkin(int SkinIdx) {
    FisherManager* m = Manager.Get() ? Manager.Get() : Instance::Find<FisherManager>();
    if (!m || SkinIdx < 0 || SkinIdx >= static_cast<int>(m->FisherSkins.size())) {
        Log::Warning("Fisher: no look " + std::to_string(SkinIdx) + "; the fisher draws one of its own");
        return;
    }
    // Earlier looks are found by the child name given below, so that name must stay the same in
    // both places.
    for (Transform* c : transform()->children())
        if (c->gameObject()->name() == "Look") Destroy(c->gameObject());
    ProfileIdx = SkinIdx;
    const Template& look = m->FisherSkins[static_cast<size_t>(SkinIdx)];
    GameObject* g = Instantiate(look, transform());
    // Read from the template, because the instance is renamed on the next line. The match is
    // case-sensitive.
    IsFemale = look.name.find("Female") != std::string::npos;
    g->SetName("Look");
    g->transform()->SetLocalPosition({0, 0, 0});
    g->transform()->SetLocalRotation(Quaternion::identity());
    Anim = g->GetComponent<Animator>();
    // Its cast is timed by its own tween; the clip's release event is the player rod's.
    if (Animator* a = Anim.Get()) a->fireEvents = false;
    SkinProfile = g->GetComponent<NPCSkinController>();
    dressLook(g);
    SkinInitialized = true;
}

void Fisher::InitSkin(int SkinIdx, NPCSkinController::NPCProfile Profile) {
    InitSkin(SkinIdx);
    // No look was made, so there is nothing to apply the profile to.
    if (!SkinInitialized) return;
    Handle<NPCSkinController> look = SkinProfile;
    // The profile is captured by value and the look by handle: if the look is replaced or
    // destroyed before the next frame, the call does nothing.
    Delay::NextFrame(this, [look, Profile] {
        NPCSkinController* s = look.Get();
        if (!s) return;
        // By name: Activate takes the colours in another order than the profile lists them.
        s->Activate(Profile.Expression, Profile.Hair, Profile.Shirt, Profile.Pants, Profile.Shoe,
                    /*skinUV=*/Profile.SkinUV, /*hairUV=*/Profile.HairUV, /*shirtUV=*/Profile.ShirtUV,
                    /*pantsUV=*/Profile.PantsUV, /*shoeUV=*/Profile.ShoeUV);
    });
}

// Hangs the rod's holder on the left hand of the new look, so the rod follows the animation, and
// gives the fishing state that look's head.
void Fisher::dressLook(GameObject* look) {
    auto* skin = look->GetComponent<NPCSkinController>();
    if (!skin) return;
    GameObject* rod = FishingState.FishRod.Get();
    Transform* holder = rod ? rod->transform()->parent() : nullptr;
    // A rod attached straight to the fisher has the fisher's own transform as holder. Moving that
    // would put the fisher under its own hand, so it is left alone.
    if (Transform* hand = skin->LeftHand.Get(); holder && hand && holder != transform()) {
        holder->SetParent(hand, false);
        holder->SetLocalPosition({0, 0, 0});
        holder->SetLocalRotation(Quaternion::identity());
        holder->SetLocalScale({1, 1, 1});
    }
    if (skin->Head) FishingState.Head = skin->Head;
}

void Fisher::Start() {
    Manager = Instance::Find<FisherManager>();
    if (!SkinInitialized && Manager) {
        // With 4 looks the draw is 0 to 4 and 4 becomes 3, so the last look comes up twice as
        // often as the others.
        const int n = static_cast<int>(Manager->FisherSkins.size());
        // n + 1 outcomes, the top one folded onto the last look.
        if (n > 0) InitSkin(std::min(Random::Range(0, n + 1), n - 1));
    }
    // Hidden before the machine starts, so a first state that shows the rod is not overruled.
    ShowRod(false);
    SM->Start();
}

void Fisher::Update() {
    // Each frame covers a share of the remaining distance, so the motion slows towards the target.
    // At 60 frames per second that share is 4/60, which after one second leaves about 1.6% of the
    // way.
    if (slideTime_ > 0.f) {
        const float dt = Time::deltaTime();
        slideTime_ -= dt;
        Transform* t = transform();
        t->SetPosition(Vector3::Lerp(t->position(), slidePos_, dt * 4.f));
        t->SetRotation(Quaternion::Slerp(t->rotation(), slideRot_, dt * 4.f));
    }
    // Runs after the slide, so a state that sets the position has the last word, and before the
    // label, which then shows a state change in the same frame.
    if (SM) SM->Update();
    ShowStateLabel();
    if (Animator* a = Anim.Get()) {
        const NavMeshAgent* agent = Agent.Get();
        // Only speeds above 1 count as walking; a missing or disabled agent gives false.
        a->SetBool("Walking", agent && agent->enabled() && agent->velocity().Magnitude() > 1.f);
    }
}

std::string Fisher::StateName() const {
    const auto* s = SM ? SM->CurrentState : nullptr;
    if (s == &QueueState) return "queue";
    if (s == &EnterState) return "enter";
    if (s == &FishingState) return "fishing";
    if (s == &LeavingState) return "leaving";
    return "none";
}

// Fishing has two words, depending on whether food is being requested. Leaving, or having no
// state, gives an empty text, which hides the label.
std::string Fisher::StateLabelText() const {
    const auto* s = SM ? SM->CurrentState : nullptr;
    if (s == &QueueState) return "ANTRI";
    if (s == &EnterState) return "JALAN";
    if (s == &FishingState) return FishingState.RequestingFood ? "LAPAR" : "MANCING";
    return "";
}

// Must list every non-empty word StateLabelText can return; each one names a texture with the
// prefix Label_.
const std::vector<std::string>& Fisher::StateLabelWords() {
    static const std::vector<std::string> words{"ANTRI", "JALAN", "MANCING", "LAPAR"};
    return words;
}

void Fisher::ShowStateLabel() {
    GameObject* label = StateLabel.Get();
    if (!label) return;
    const std::string text = StateLabelText();
    // The material is touched only when the word changes, not on every frame.
    if (text == shownLabel_) return;
    shownLabel_ = text;
    label->SetActive(!text.empty());
    if (text.empty()) return;
    if (auto* r = label->GetComponent<MeshRenderer>()) r->material().SetMainTexture("Label_" + text);
}

// Only stores the target; Update does the moving. A new call during a slide replaces the target
// and restarts the one second.
void Fisher::SlideTo(Vector3 position, Quaternion rotation) {
    slidePos_ = position;
    slideRot_ = rotation;
    slideTime_ = 1.f;
}

void Fisher::ShowRod(bool shown) {
    if (GameObject* rod = FishingState.FishRod.Get()) rod->SetActive(shown);
}

void Fisher::Kill() {
    // Makes a repeated call harmless while the object is already waiting to be destroyed.
    if (gameObject()->markedForDestroy()) return;
    Destroy(gameObject());
}

void Fisher::OnDestroy() {
    // A fisher removed while it holds a seat gives it back.
    if (FishingState.SitPoint) FishingState.SitPoint->Leave(this);
    // Either state may hold a seat, so both are asked. If both point to the same one, Leave runs
    // twice with this fisher.
    if (EnterState.SitPoint) EnterState.SitPoint->Leave(this);
    // The float flies free of the rod while fishing; it goes with its fisher.
    if (GameObject* fl = FishingState.FishingFloat ? FishingState.FishingFloat->gameObject() : nullptr)
        if (!fl->transform()->IsChildOf(transform()) && !fl->markedForDestroy()) Destroy(fl);
    Transcript::Write("fisher-despawned " + Tag());
}

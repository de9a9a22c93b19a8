#pragma once
// Rod fishing from the boat: one trip per ride. Cast (ThrowFishing), the float flies at the
// cast's release (Throw), a fish bites 5 to 25 s later and the pull mini-game of FishingMenu
// decides the catch by its good taps: 0 the fish escapes, 1-4 rubbish, 5-7 a common fish, 8-9 a
// rare fish, 10 a legendary fish. An item is drawn from the list (the last twice as likely), put
// into the storage, and only then announced (toast, mission event "Fishing_" + key). A full
// storage says so and nothing is counted. An empty list falls back to the next lower one that
// has items, else the fish escapes (logged).
//
// Trips are numbered: EndFishing retires the trip and the menu's pull game with it, so a result
// that arrives afterwards is ignored whole. The cast needs an active trip in Idle; the release
// acts only while Throwing, and comes anyway 2 s after the cast when the animation's release
// event does not. The figure is put back to "Mancing_Idle" after each throw and pull, and its
// triggers are reset at the trip's end. The wake stops and splash copies go at the trip's end.
//
// Transcript: "fishing-trip start|end", "fishing-cast", "fishing-throw", "fishing-bite",
// "fishing-catch LIST KEY", "fishing-escape", "fishing-full KEY", "fishing-reel-empty".
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

class InventoryItem;
class FishingMenu;
namespace engine {
class Animator;
class LineRenderer;
class ParticleSystem;
class Rigidbody;
} // namespace engine
namespace Velkor::Gameplay::Missions {
class MissionManager;
}

class FishingController : public engine::Component {
    ENGINE_TYPE(FishingController)

public:
    enum class FishingState : int { Idle = 0, Throwing = 1, Waiting = 2, Pulling = 3 };
    static constexpr float ReleaseFallback = 2.f; // seconds from the cast to a throw without the event

    engine::Handle<engine::Animator> Anim;
    engine::Handle<engine::GameObject> FishingRod;
    engine::Template FloaterLandFX;
    engine::Template FishVisual;
    engine::Handle<engine::Transform> CatchTrailFX;
    engine::Handle<engine::Transform> FishingRodTip;
    engine::Handle<engine::Transform> FishingRodRoot;
    engine::Handle<engine::LineRenderer> FishingRope;
    engine::Handle<engine::Transform> FishingFloat;
    bool Active = false;
    engine::Handle<engine::Transform> DefaultFishingFloatParent;
    engine::Handle<engine::Rigidbody> FloaterRB;
    int CommonFishTapCount = 5;
    int RareFishTapCount = 8;
    int LegendFishTapCount = 10;
    std::vector<const InventoryItem*> FishItems;
    std::vector<const InventoryItem*> TrashItems;
    std::vector<const InventoryItem*> RareFishItems;
    std::vector<const InventoryItem*> LegendFishItems;
    float ThrowForce = 20;
    FishingState State = FishingState::Idle;
    bool FishCatched = false;
    bool FloaterLanded = false;
    std::string FishingIcon = "Icon_Mancing";
    engine::Handle<FishingMenu> Menu;
    engine::Handle<Velkor::Gameplay::Missions::MissionManager> Mission;
    float WATER_SURFACE_LEVEL = 4.6f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartFishing();
    void EndFishing();
    void ThrowFishing();
    void Throw();
    void PullFishing();
    void PullFish();
    // The pull game's result; ignored unless `trip` is the running trip.
    void OnPullResult(int tapCount, int trip);

    // The list a number of good taps draws from (before falling back): 0 none (escape),
    // 1 rubbish, 2 common, 3 rare, 4 legendary.
    int ListFor(int tapCount) const;
    const std::vector<const InventoryItem*>* List(int index) const;
    static const char* ListName(int index);
    // The item index drawn for a list of `size` items (the last twice as likely).
    static int PickIndex(int size);

    static float Lengkungan(float x);
    static float easeInOutCirc(float x);

    int trip() const { return trip_; }
    // Splash copies alive now.
    int SplashCount() const;

private:
    engine::Routine ICatchFish();
    engine::Routine IPullFish();
    void lookUp();
    void destroyExtraFloatChildren();
    void stopWake();
    void playWakeAt(engine::Vector3 at);
    void setFloatVisible(bool on);
    void setFloatKinematic(bool on);
    void resetFloatRotation();
    void stopBite();
    void stopReel();
    void backToIdlePose();
    void splash(engine::Vector3 at);
    void updateFloat();
    void updateLine();
    void escape();

    engine::Coroutine CatchFishRoutine;
    engine::Coroutine FishPullRoutine;
    int trip_ = 0;
    float throwDeadline_ = -1; // time of the fallback throw; < 0 when none is due
    std::vector<engine::Handle<engine::GameObject>> splashes_;
};

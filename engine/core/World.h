#pragma once
// The world: every loaded scene, the frame loop, time, routines, engine systems and the
// per-world registries. It is a composition: its ComponentLifecycle (engine/scene) makes every
// call into its components and keeps each one's state, its RoutineScheduler runs routines, its
// SceneLoader holds the scenes it can load and the loads asked for, and its systems take part
// in each frame; the world owns the objects and runs the frame below.
//
// What it guarantees, in short (the rest of this comment is the detail):
// - No call into game code can end the frame: each one (creation, enable, disable, per-frame,
//   destroy, trigger, contact, animation event, routine, listener, builder, template, platform
//   answer, system hook) goes through GuardedCall (engine/core/Guarded.h), which logs a failure
//   of any thrown value once, naming the component and the call, and goes on.
// - Awake/OnDestroy and OnEnable/OnDisable come in pairs, whatever the calls do (table below);
//   each component moves only along the legal steps of its ComponentState, and an illegal step
//   is a logged fault, never a call.
// - A build scope (BuildScope) defers the creation calls of what it makes and always closes.
// - Objects, their registrations and their routines belong to one world: children and
//   templates join their parent's world, so two worlds may live side by side.
//
// One frame, `Step(dt)`, runs in this fixed order (the FramePhase of each step in brackets):
//   1. [Start] Components that are enabled and active in the hierarchy and have not started
//      get Start, in creation order (components made by those calls are started in the same pass).
//   2. [FixedStep] As many steps of fixedDeltaTime (0.02 s) as the accumulated game time allows;
//      each runs FixedUpdate of every started component, then every system's FixedStep (the
//      physics step, which delivers trigger and contact calls after it), then the routines
//      waiting for the fixed step.
//   3. [Input] Every system's ApplyInput.
//   4. [Update] Update of every started, enabled and active component in creation order; then
//      every system's Update in system order: navigation (SystemOrder::Navigation), then
//      animation (SystemOrder::Animation), then the rest (tweens, audio, UI).
//   5. [Routines] Routines resume: one-frame waits, due timed waits, waits whose condition holds.
//   6. [LateUpdate] LateUpdate, then every system's LateUpdate.
//   7. [Draw] Every system's Draw (windowed only).
//   8. [EndOfFrame] End-of-frame routines, then every system's EndOfFrame.
//   9. [Destruction] Objects and components marked with Destroy get OnDisable and OnDestroy and
//      are freed; child lists close up only now.
//  10. [SceneLoad] A scene load asked for during the frame happens here: every system's
//      OnSceneUnloading; the old scene's objects (except those kept across loads) all get
//      OnDisable, then all get OnDestroy, then are freed; then the new scene: OnSceneBuilding,
//      the builder, OnSceneBuilt (objects exist, no creation call yet), the creation calls, the
//      sceneLoaded event, OnSceneLoaded. Its Start calls come in the next frame.
//
// Time: the first frame after a scene load is capped at maximumFirstFrameDelta (a third of a
// second). The game clock (time, deltaTime, the fixed steps) runs at timeScale times the frame
// time, the unscaled clock beside it at 1. The fixed steps of one frame catch up at most
// maximumDeltaTime (a third of a second) of frame time; the rest is dropped.
//
// Awake runs when an object is first active in the hierarchy. Objects made inside a build scope
// (scene builders, templates) get their Awake and OnEnable calls after the whole build.
// Routines belong to a component and stop when its object is deactivated or destroyed, not
// when only the component is disabled; a routine's first step runs inside StartCoroutine.
//
// Paired calls. Awake and OnDestroy come in a pair (OnDestroy only if Awake ran), and so do
// OnEnable and OnDisable, whatever the calls themselves do (LifetimeTest checks each row):
//   a component added from a disable or destroy call   gets Awake/OnEnable at once and its
//                                                       OnDisable/OnDestroy in the next pass
//   a child made under a dying parent                   dies with it, with all four calls
//   an object made in a destroy call of a scene change  belongs to the dying scene: it gets
//                                                       all four calls and is freed with it
//   the same as the world ends                          likewise, before the world is freed
//   a child that leaves its parent in its destroy call  is freed anyway (its calls are over;
//                                                       it never gets a per-frame call again)
//   a component or object enabled again in its own      gets OnDisable once more before its
//   dying disable call                                  OnDestroy; after OnDestroy, nothing
// Destroy walks a snapshot of the components; objects and their children leave their parent's
// list, the scene's roots and the frame lists together, in O(N) for N dying objects. A routine's
// coroutine frame (its locals) is freed before its owner, at destruction, teardown and shutdown.
// Destroy of an object of another world is queued in that world.
//
// Per-frame lists. Only started components whose class overrides FixedUpdate, Update or
// LateUpdate are in that call's list; a component waits for Start in a queue it joins at
// OnEnable, so objects never activated cost nothing per frame.
//
// Systems. An engine service that takes part in the frame derives from System and is added with
// `world.AddSystem<T>(args...)`; it reaches its world through `world()` (never World::Current()),
// and the components it serves reach it through `component->world().GetSystem<T>()`. Members of
// a system (bodies, agents, animators) join the world's `registry<T>()` through Registered<T>.
#include "engine/core/Layers.h"
#include "engine/core/Registry.h"
#include "engine/core/TimeState.h"
#include "engine/core/Transcript.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

// Where a system runs among the others in each of its hooks: lower first, equal ones in the
// order they were added.
namespace SystemOrder {
inline constexpr int Physics = -300;
inline constexpr int Navigation = -200;
inline constexpr int Animation = -100;
inline constexpr int Default = 0;
} // namespace SystemOrder

// Engine services that take part in the frame: physics, navigation, animation, input, tweens,
// audio, UI, drawing. Every hook is called on every system, in system order.
class System {
    friend class World;

public:
    virtual ~System() = default;
    // Read once, when the system is added.
    virtual int order() const { return SystemOrder::Default; }
    // The world that added this system; valid from the first hook on.
    World& world() const { return *systemWorld_; }

    // Step 2, once per fixed step, after every FixedUpdate: step the simulation and deliver its
    // trigger and contact calls here. Routines waiting for the fixed step resume after it.
    virtual void FixedStep(float /*dt*/) {}
    // Step 3.
    virtual void ApplyInput() {}
    // Step 4, after every component's Update and before routines resume.
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate() {}
    virtual void Draw() {}
    virtual void EndOfFrame() {}
    // Before the objects of a scene are torn down (they are all still there).
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
    // The new scene exists and is active; its builder has not run.
    virtual void OnSceneBuilding(Scene& /*scene*/) {}
    // The builder has made every object of the scene; no Awake or OnEnable has run yet.
    // (Bake what the scene's members will join here: a navmesh, static colliders.)
    virtual void OnSceneBuilt(Scene& /*scene*/) {}
    // After the scene's creation calls and the sceneLoaded event.
    virtual void OnSceneLoaded(Scene& /*scene*/) {}

private:
    World* systemWorld_ = nullptr;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the static facades (Time, GameObject::Create, SceneManager) use: the newest one
    // alive (while a world is being destroyed, that world). Engine code reaches its own world
    // through Component::world(), GameObject::world() or System::world() instead.
    static World& Current();
    static World* CurrentOrNull();

    void Step(float dt);
    const TimeState& time() const { return time_; }
    TimeState& mutableTime() { return time_; }
    FramePhase framePhase() const { return phase_; }

    // Objects.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    // Finds an active object by a '/'-separated name path from the roots of the loaded scenes.
    GameObject* Find(std::string_view path, bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    std::vector<GameObject*> AllRoots() const;

    // Build scopes: creation calls of what is made inside run when the outermost scope closes.
    // Open one with a BuildScope, which closes it however the build ends (a throw included),
    // and any scope opened inside it and left open with it.
    class BuildScope {
    public:
        explicit BuildScope(World& world) : world_(world), depth_(world.lifecycle_.buildDepth()) {
            world.lifecycle_.BeginBuild();
        }
        ~BuildScope() { world_.lifecycle_.CloseBuildsTo(depth_); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
        int depth_;
    };
    bool building() const { return lifecycle_.buildDepth() > 0; }

    // Scenes.
    void RegisterScene(int index, std::string name, SceneBuilder build);
    const SceneEntry* SceneByIndex(int index) const;
    const SceneEntry* SceneByName(std::string_view name) const;
    int sceneCountInBuildSettings() const { return scenes_.count(); }
    // Loads at the end of this frame, replacing the active scene. False for an unknown scene.
    bool LoadScene(int index);
    bool LoadScene(std::string_view name);
    // Loads now, outside the frame loop (start-up, tests). Asked for inside the frame, a build, a
    // scene load or a routine step, it is deferred to the end of the frame (logged).
    bool LoadSceneNow(int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    Scene* activeScene() const { return activeScene_.get(); }
    Scene* persistentScene() const { return persistentScene_.get(); }
    Event<Scene*> sceneLoaded;

    // Systems: one of each type; kept in system order (see SystemOrder).
    template <class T, class... Args> T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        static_cast<System*>(raw)->systemWorld_ = this;
        systemsByType_[std::type_index(typeid(T))] = raw;
        insertSystem(std::move(s));
        return raw;
    }
    // The one way to reach a system: the world's T, added on first use (through T::AddTo(world)
    // when T has set-up of its own, else built from the world or from nothing).
    template <class T> T& GetSystem() {
        if (T* s = FindSystem<T>()) return *s;
        if constexpr (requires(World & w) { T::AddTo(w); })
            return T::AddTo(*this);
        else if constexpr (std::is_constructible_v<T, World&>)
            return *AddSystem<T>(*this);
        else
            return *AddSystem<T>();
    }
    // The world's T if it has one, else null: for services the host may not have added, and for
    // teardown, which must not add a system.
    template <class T> T* FindSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // The world's members of kind T (see engine/core/Registry.h), made on first use.
    template <class T> Registry<T>& registry() {
        auto& slot = registries_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Registry<T>>();
        return static_cast<Registry<T>&>(*slot);
    }
    // Layer names and the collision matrix of this world.
    LayerSettings& layers() { return layers_; }
    const LayerSettings& layers() const { return layers_; }

    Transcript& transcript() { return transcript_; }
    std::size_t componentCount() const;
    std::size_t routineCount() const;
    // How many components the per-frame list of FixedStep, Update or LateUpdate holds (only
    // started ones that override the call), and how many enabled ones wait for their Start.
    std::size_t perFrameCount(FramePhase phase) const;
    std::size_t waitingToStart() const { return lifecycle_.waitingToStart(); }

    // The one road into this world's components (engine/scene/ComponentLifecycle.h).
    ComponentLifecycle& lifecycle() { return lifecycle_; }

    // Used by the object model.
    Coroutine StartRoutine(Component* owner, Routine routine);
    void StopRoutine(Component* owner, Coroutine id);
    void StopRoutinesOf(const Component* owner);
    void AddRoot(GameObject* object, Scene* scene);
    void RemoveRoot(GameObject* object);
    Scene* SceneForNewObject() const;
    void TakeOwnership(GameObject* object);

private:
    // Calls `hook` on every system in system order, each one guarded.
    void eachSystem(const char* hook, const std::function<void(System&)>& call);
    void insertSystem(std::unique_ptr<System> system);
    void runStarts();
    void runFixedSteps(float dt);
    void runDestruction();
    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* component);
    void freeObject(GameObject* object);
    void performPendingLoads();
    void switchToScene(const SceneEntry& entry);
    void teardownScene(Scene& scene);
    // Runs the disable and destroy calls of the trees under `roots` (asked again each pass), and
    // of whatever hangs under the objects of `dead` (already through their calls), and returns
    // every object of those trees.
    std::vector<ObjectId> runDestroyCalls(const std::function<std::vector<GameObject*>()>& roots,
                                          bool markObjects, const std::vector<ObjectId>& dead = {});
    void freeAll(const std::vector<ObjectId>& ids);
    static std::vector<ObjectId> subtreeIds(GameObject* root);
    template <class F> void forEachLive(F&& fn, bool includeInactive) const;

    TimeState time_;
    double fixedAccumulator_ = 0.0;
    bool capNextFrame_ = false;
    FramePhase phase_ = FramePhase::Idle;

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<ObjectId> destroyQueue_;

    RoutineScheduler routines_{time_, phase_};
    ComponentLifecycle lifecycle_{routines_};

    SceneLoader scenes_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;

    std::unordered_map<std::type_index, std::unique_ptr<RegistryBase>> registries_;
    LayerSettings layers_;
    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
    Transcript transcript_;
};

// Static reads of the current world's clock.
struct Time {
    static float deltaTime() {
        auto& t = World::Current().time();
        return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
    }
    static float unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime; }
    static float fixedDeltaTime() { return World::Current().time().fixedDeltaTime; }
    static float time() { return static_cast<float>(World::Current().time().time); }
    static double timeAsDouble() { return World::Current().time().time; }
    static float unscaledTime() { return static_cast<float>(World::Current().time().unscaledTime); }
    static float fixedTime() { return static_cast<float>(World::Current().time().fixedTime); }
    static float realtimeSinceStartup() {
        return static_cast<float>(World::Current().time().realtimeSinceStartup);
    }
    static int64_t frameCount() { return World::Current().time().frameCount; }
};

// Static scene operations on the current world.
struct SceneManager {
    static bool LoadScene(int index) { return World::Current().LoadScene(index); }
    static bool LoadScene(std::string_view name) { return World::Current().LoadScene(name); }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name) {
        return World::Current().LoadSceneAsync(name);
    }
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index) {
        return World::Current().LoadSceneAsync(index);
    }
    static Scene* GetActiveScene() { return World::Current().activeScene(); }
};

void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

} // namespace engine

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
template <class F> void World::forEachLive(F&& fn, bool includeInactive) const {
    for (GameObject* root : AllRoots())
        root->visit(includeInactive, [&](const GameObject* g) {
            fn(const_cast<GameObject*>(g));
            return true;
        });
}
template <class T> T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    forEachLive(
        [&](GameObject* g) {
            if (found) return;
            for (auto& c : g->components())
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    if (!includeInactive && !c->enabled()) continue;
                    found = t;
                    return;
                }
        },
        includeInactive);
    return found;
}
template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    forEachLive(
        [&](GameObject* g) {
            for (auto& c : g->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        },
        includeInactive);
    return out;
}
} // namespace engine

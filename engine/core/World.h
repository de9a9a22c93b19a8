#pragma once
// The world: every loaded scene, the frame loop, time, routines and engine systems.
//
// One frame, `Step(dt)`, runs in this fixed order:
//   1. Start: components that are enabled and active in the hierarchy and have not started get
//      Start, in creation order (components made by those calls are started in the same pass).
//   2. Fixed steps: as many steps of fixedDeltaTime (0.02 s) as the accumulated time allows; each
//      runs FixedUpdate of every started component, then the systems' physics step (which
//      delivers trigger and contact calls), then routines waiting for the fixed step.
//   3. Input: the systems apply the frame's input.
//   4. Update of every started, enabled and active component in creation order; then the
//      systems' per-frame update (tweens, audio, UI).
//   5. Routines resume: one-frame waits, due timed waits, waits whose condition now holds.
//   6. LateUpdate, then the systems' late update.
//   7. Draw (systems; windowed only).
//   8. End-of-frame routines.
//   9. Destruction: objects and components marked with Destroy get OnDisable and OnDestroy and
//      are freed; child lists close up only now.
//  10. A scene load asked for during the frame happens here: the old scene's objects (except
//      those kept across loads) all get OnDisable, then all get OnDestroy, then are freed; then
//      the new scene is built, its creation calls run, and its Start calls come in the next frame.
// The first frame after a scene load has its frame time capped at a third of a second.
//
// Awake runs when an object is first active in the hierarchy. Objects made inside a build scope
// (scene builders, templates) get their Awake and OnEnable calls after the whole build.
// Routines belong to a component and stop when its object is deactivated or destroyed, not
// when only the component is disabled; a routine's first step runs inside StartCoroutine.
#include "engine/core/TimeState.h"
#include "engine/core/Transcript.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

// Engine services that take part in the frame: physics, input, tweens, audio, UI, drawing.
class System {
public:
    virtual ~System() = default;
    virtual void FixedStep(float /*dt*/) {}
    virtual void ApplyInput() {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate() {}
    virtual void Draw() {}
    virtual void EndOfFrame() {}
    // Called before the objects of a scene are torn down, and after a new scene is built.
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the static facades (Time, GameObject::Create, Destroy, SceneManager) use: the newest one.
    static World& Current();
    static World* CurrentOrNull();

    void Step(float dt);
    const TimeState& time() const { return time_; }
    TimeState& mutableTime() { return time_; }
    int phase() const { return static_cast<int>(phase_); }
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
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Scenes.
    void RegisterScene(int index, std::string name, SceneBuilder build);
    const SceneEntry* SceneByIndex(int index) const;
    const SceneEntry* SceneByName(std::string_view name) const;
    int sceneCountInBuildSettings() const { return static_cast<int>(sceneEntries_.size()); }
    // Loads at the end of this frame, replacing the active scene. False for an unknown scene.
    bool LoadScene(int index);
    bool LoadScene(std::string_view name);
    // Loads now, outside the frame loop (start-up, tests).
    bool LoadSceneNow(int index);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    Scene* activeScene() const { return activeScene_.get(); }
    Scene* persistentScene() const { return persistentScene_.get(); }
    Event<Scene*> sceneLoaded;

    // Systems.
    template <class T, class... Args> T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systemsByType_[std::type_index(typeid(T))] = raw;
        systems_.push_back(std::move(s));
        return raw;
    }
    template <class T> T* GetSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    Transcript& transcript() { return transcript_; }
    std::size_t componentCount() const;
    std::size_t routineCount() const;

    // Used by the object model.
    Coroutine StartRoutine(Component* owner, Routine routine);
    void StopRoutine(Component* owner, Coroutine id);
    void StopRoutinesOf(const Component* owner);
    void OnComponentAttached(Component* component);
    void ActivateComponent(Component* component);
    void DeactivateComponent(Component* component);
    void AddRoot(GameObject* object, Scene* scene);
    void RemoveRoot(GameObject* object);
    Scene* SceneForNewObject() const;
    void TakeOwnership(GameObject* object);

private:
    void runStarts();
    void runFixedSteps(float dt);
    void runDestruction();
    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* component);
    void freeObject(GameObject* object);
    void performPendingLoads();
    void switchToScene(const SceneEntry& entry);
    void teardownScene(Scene& scene);
    void runDestroyCalls(const std::vector<ObjectId>& ids, bool markObjects);
    static std::vector<ObjectId> subtreeIds(GameObject* root);
    template <class F> void forEachLive(F&& fn, bool includeInactive) const;

    TimeState time_;
    double fixedAccumulator_ = 0.0;
    bool capNextFrame_ = false;
    FramePhase phase_ = FramePhase::Idle;
    int buildDepth_ = 0;

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_; // creation order; null once freed
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> componentDestroyQueue_;
    uint64_t nextCreation_ = 1;

    RoutineScheduler routines_{time_, phase_};

    std::vector<SceneEntry> sceneEntries_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;

    std::vector<std::unique_ptr<System>> systems_;
    std::unordered_map<std::type_index, System*> systemsByType_;
    Transcript transcript_;
    World* previous_ = nullptr;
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

#include "engine/core/World.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <exception>

// Scene switching of the world: teardown of the old scene, building of the new one. What may be
// loaded and what was asked for is the SceneLoader's.
namespace engine {

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int index, std::string name, SceneBuilder build) {
    scenes_.Register(index, std::move(name), std::move(build));
}

const SceneEntry* World::SceneByIndex(int index) const {
    return scenes_.ByIndex(index);
}

const SceneEntry* World::SceneByName(std::string_view name) const {
    return scenes_.ByName(name);
}

bool World::LoadScene(int index) {
    return scenes_.Request(index);
}

bool World::LoadScene(std::string_view name) {
    return scenes_.Request(name);
}

bool World::LoadSceneNow(int index) {
    const SceneEntry* e = scenes_.ByIndex(index);
    if (!e) return scenes_.Request(index); // logs it
    // Inside the frame, a build, a load or a routine step, the caller may still walk what the load
    // would free: the load waits for the end of the frame instead.
    if (phase_ != FramePhase::Idle || lifecycle_.buildDepth() > 0 || scenes_.loading() ||
        routines_.running()) {
        Log::Warning("LoadSceneNow('" + e->name +
                     "') was asked for inside the frame; it loads at the end of the frame");
        return scenes_.Request(index);
    }
    SceneEntry copy = *e;
    switchToScene(copy);
    return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int index) {
    return scenes_.RequestAsync(index);
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    return scenes_.RequestAsync(name);
}

void World::performPendingLoads() {
    if (auto entry = scenes_.TakeRequested()) switchToScene(*entry);
    auto op = scenes_.TakeReadyAsync();
    if (!op) return;
    if (const SceneEntry* e = scenes_.ByIndex(op->sceneIndex())) {
        SceneEntry copy = *e;
        switchToScene(copy);
    }
    SceneLoader::Complete(*op);
}

void World::teardownScene(Scene& scene) {
    eachSystem("OnSceneUnloading", [&](System& s) { s.OnSceneUnloading(scene); });
    // Every object of the scene, and every one made in the scene by these calls, gets its calls;
    // then all of them are freed together.
    auto ids = runDestroyCalls([&] { return scene.roots_; }, false);
    freeAll(ids);
    scene.loaded_ = false;
    routines_.Compact();
}

void World::switchToScene(const SceneEntry& entry) {
    SceneLoader::Switching switching(scenes_);
    if (activeScene_) teardownScene(*activeScene_);
    activeScene_ = std::make_unique<Scene>();
    activeScene_->name_ = entry.name;
    activeScene_->buildIndex_ = entry.index;
    transcript_.Add(time_.time, "scene-load " + entry.name);
    Scene& scene = *activeScene_;
    eachSystem("OnSceneBuilding", [&](System& s) { s.OnSceneBuilding(scene); });
    {
        BuildScope build(*this);
        if (entry.build)
            GuardedCall(entry.build, [&] { return "The builder of scene '" + entry.name + "'"; });
        eachSystem("OnSceneBuilt", [&](System& s) { s.OnSceneBuilt(scene); });
    }
    capNextFrame_ = true;
    sceneLoaded.Invoke(&scene);
    eachSystem("OnSceneLoaded", [&](System& s) { s.OnSceneLoaded(scene); });
}

} // namespace engine

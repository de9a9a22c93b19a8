#include "engine/core/World.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <exception>

// Scene loading of the world: the build registry, deferred and background loads, teardown.
namespace engine {

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int index, std::string name, SceneBuilder build) {
    std::erase_if(sceneEntries_, [&](const SceneEntry& e) { return e.index == index || e.name == name; });
    sceneEntries_.push_back({index, std::move(name), std::move(build)});
    std::sort(sceneEntries_.begin(), sceneEntries_.end(),
              [](const SceneEntry& a, const SceneEntry& b) { return a.index < b.index; });
}

const SceneEntry* World::SceneByIndex(int index) const {
    for (auto& e : sceneEntries_)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneEntry* World::SceneByName(std::string_view name) const {
    for (auto& e : sceneEntries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool World::LoadScene(int index) {
    if (!SceneByIndex(index)) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not registered");
        return false;
    }
    pendingLoad_ = index;
    return true;
}

bool World::LoadScene(std::string_view name) {
    const SceneEntry* e = SceneByName(name);
    if (!e) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    return LoadScene(e->index);
}

bool World::LoadSceneNow(int index) {
    const SceneEntry* e = SceneByIndex(index);
    if (!e) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not registered");
        return false;
    }
    // Inside the frame, a build, a load or a routine step, the caller may still walk what the load
    // would free: the load waits for the end of the frame instead.
    if (phase_ != FramePhase::Idle || lifecycle_.buildDepth() > 0 || loading_ || routines_.running()) {
        Log::Warning("LoadSceneNow('" + e->name +
                     "') was asked for inside the frame; it loads at the end of the frame");
        pendingLoad_ = index;
        return true;
    }
    SceneEntry copy = *e;
    switchToScene(copy);
    return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int index) {
    if (!SceneByIndex(index)) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex_ = index;
    asyncLoads_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    const SceneEntry* e = SceneByName(name);
    if (!e) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    return LoadSceneAsync(e->index);
}

void World::performPendingLoads() {
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        pendingLoad_ = -1;
        if (const SceneEntry* e = SceneByIndex(index)) {
            SceneEntry copy = *e;
            switchToScene(copy);
        }
    }
    if (asyncLoads_.empty()) return;
    auto op = asyncLoads_.front();
    if (op->progress_ < 0.9f) {
        op->progress_ = 0.9f; // the background part is done; activation may be held back
        return;
    }
    if (!op->allowSceneActivation) return;
    asyncLoads_.erase(asyncLoads_.begin());
    if (const SceneEntry* e = SceneByIndex(op->sceneIndex_)) {
        SceneEntry copy = *e;
        switchToScene(copy);
    }
    op->progress_ = 1.f;
    op->done_ = true;
    op->completed.Invoke(op.get());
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
    struct Loading {
        bool& flag;
        explicit Loading(bool& f) : flag(f) { flag = true; }
        ~Loading() { flag = false; }
    } loading(loading_);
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

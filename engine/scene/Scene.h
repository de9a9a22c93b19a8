#pragma once
// Scenes: registered builders by index and name; a loaded scene owns its root objects.
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
    friend class World;

public:
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

// A background scene load. Progress stops at 0.9 until activation is allowed; the switch
// then happens at the end of a frame, like every scene load.
class AsyncOperation {
    friend class SceneLoader;

public:
    float progress() const { return progress_; }
    int sceneIndex() const { return sceneIndex_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation*> completed;

private:
    int sceneIndex_ = -1;
    float progress_ = 0.f;
    bool done_ = false;
};

using SceneBuilder = std::function<void()>;

struct SceneEntry {
    int index = -1;
    std::string name;
    SceneBuilder build;
};

} // namespace engine

#pragma once
// The scenes a world can load, and the loads it has been asked for. Every load happens at the
// end of a frame (frame step 10) or, outside the frame, at once; the world makes the switch.
#include "engine/scene/Scene.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneLoader {
public:
    // Replaces an entry of the same index or name.
    void Register(int index, std::string name, SceneBuilder build);
    const SceneEntry* ByIndex(int index) const;
    const SceneEntry* ByName(std::string_view name) const;
    int count() const { return static_cast<int>(entries_.size()); }

    // Asks for a load at the end of the frame; a later ask replaces it. False for an unknown
    // scene (logged).
    bool Request(int index);
    bool Request(std::string_view name);
    // A background load; null for an unknown scene (logged).
    std::shared_ptr<AsyncOperation> RequestAsync(int index);
    std::shared_ptr<AsyncOperation> RequestAsync(std::string_view name);

    // The load asked for with Request, once.
    std::optional<SceneEntry> TakeRequested();
    // The oldest background load once it may switch: its progress stops at 0.9 for a frame,
    // and then for as long as its activation is held back.
    std::shared_ptr<AsyncOperation> TakeReadyAsync();
    static void Complete(AsyncOperation& op);

    // True while a scene switch runs.
    bool loading() const { return loading_; }
    class Switching {
    public:
        explicit Switching(SceneLoader& loader) : loader_(loader) { loader_.loading_ = true; }
        ~Switching() { loader_.loading_ = false; }
        Switching(const Switching&) = delete;
        Switching& operator=(const Switching&) = delete;

    private:
        SceneLoader& loader_;
    };

private:
    std::vector<SceneEntry> entries_; // by index
    int requested_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
    bool loading_ = false;
};

} // namespace engine

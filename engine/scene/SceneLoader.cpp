/*
 * Keeps the loadable scenes sorted by index and holds two kinds of pending load: one slot for a
 * plain request and a first-in, first-out list of background loads. Asking checks the scene up
 * front and logs when it is unknown, and names are turned into an index at once. The Take calls
 * hand a load over and forget it; Complete follows once the switch has been made.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
void unknown(int index) {
    Log::Error("Scene with build index " + std::to_string(index) + " is not registered");
}
void unknown(std::string_view name) {
    Log::Error("Scene '" + std::string(name) + "' is not registered");
}
} // namespace

void SceneLoader::Register(int index, std::string name, SceneBuilder build) {
    // Either key is enough to drop an entry, so adding (2, "A") to a list with (2, "B") and (5,
    // "A") removes both. Index and name thus stay unique.
    std::erase_if(entries_, [&](const SceneEntry& e) { return e.index == index || e.name == name; });
    entries_.push_back({index, std::move(name), std::move(build)});
    std::sort(entries_.begin(), entries_.end(),
              [](const SceneEntry& a, const SceneEntry& b) { return a.index < b.index; });
}

// The pointer goes into entries_, so a later Register may leave it dangling; copy the entry before
// running code that can register scenes.
const SceneEntry* SceneLoader::ByIndex(int index) const {
    for (auto& e : entries_)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneEntry* SceneLoader::ByName(std::string_view name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool SceneLoader::Request(int index) {
    if (!ByIndex(index)) {
        unknown(index);
        return false;
    }
    requested_ = index;
    return true;
}

bool SceneLoader::Request(std::string_view name) {
    const SceneEntry* e = ByName(name);
    if (!e) {
        unknown(name);
        return false;
    }
    return Request(e->index);
}

std::shared_ptr<AsyncOperation> SceneLoader::RequestAsync(int index) {
    if (!ByIndex(index)) {
        unknown(index);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex_ = index;
    async_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneLoader::RequestAsync(std::string_view name) {
    const SceneEntry* e = ByName(name);
    if (!e) {
        unknown(name);
        return nullptr;
    }
    return RequestAsync(e->index);
}

std::optional<SceneEntry> SceneLoader::TakeRequested() {
    if (requested_ < 0) return std::nullopt;
    // The slot is emptied before the switch starts, so a request made during that switch is kept
    // for a later take.
    const int index = std::exchange(requested_, -1);
    if (const SceneEntry* e = ByIndex(index)) return *e; // a copy: the builder may register scenes
    return std::nullopt;
}

std::shared_ptr<AsyncOperation> SceneLoader::TakeReadyAsync() {
    if (async_.empty()) return nullptr;
    auto op = async_.front();
    // The first look at a load sets 0.9 and gives null; the next one finds 0.9 and goes on. Only
    // the front is examined, so a held load also holds those behind it.
    if (op->progress_ < 0.9f) {
        op->progress_ = 0.9f; // the background part is done; activation may be held back
        return nullptr;
    }
    if (!op->allowSceneActivation) return nullptr;
    async_.erase(async_.begin());
    return op;
}

void SceneLoader::Complete(AsyncOperation& op) {
    // Both fields are set before the event, so its handlers see a finished operation.
    op.progress_ = 1.f;
    op.done_ = true;
    op.completed.Invoke(&op);
}

} // namespace engine

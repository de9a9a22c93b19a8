#pragma once
// Drives a world without a window: load a scene or build a fixture, step frames with a given
// frame time, advance seconds, read the transcript.
#include "engine/core/World.h"

#include <cmath>
#include <functional>
#include <string>

namespace engine {

class HeadlessDriver {
public:
    explicit HeadlessDriver(float frameTime = 0.02f) : frameTime_(frameTime) {}

    World& world() { return world_; }
    float frameTime() const { return frameTime_; }
    void SetFrameTime(float dt) { frameTime_ = dt; }

    bool Load(int sceneIndex) { return world_.LoadSceneNow(sceneIndex); }
    // Builds a fixture as a scene would be built: creation calls after the whole build.
    void Build(const std::function<void()>& builder) {
        World::BuildScope scope(world_);
        builder();
    }

    void Frame() { world_.Step(frameTime_); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world_.Step(frameTime_);
    }
    // Steps whole frames until at least `seconds` of game time have passed.
    void Seconds(double seconds) {
        const double end = world_.time().time + seconds - 1e-9;
        while (world_.time().time < end)
            world_.Step(frameTime_);
    }
    // Steps until the predicate holds or the frame budget runs out; true when it held.
    bool Until(const std::function<bool()>& done, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            world_.Step(frameTime_);
        }
        return done();
    }

    const std::vector<std::string>& transcript() { return world_.transcript().lines(); }

private:
    World world_;
    float frameTime_;
};

} // namespace engine

#pragma once
// Advances every enabled animator of a world once a frame, in the order they were made, in the
// systems' per-frame update right after the navigation agents move (SystemOrder::Animation: after
// every component's Update, before routines resume), with the game's frame time. Animators are
// the world's registry<Animator>() members (they join when enabled, leave when disabled); one
// that joins during the advance takes part from the next frame.
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <vector>

namespace engine {

class Animator;

class AnimationSystem : public System {
public:
    AnimationSystem() = default;
    ~AnimationSystem() override;
    int order() const override { return SystemOrder::Animation; }

    // Adds it and hooks the world's animators (World::GetSystem calls it).
    static AnimationSystem& AddTo(World& world);

    void Add(Animator* animator);
    void Remove(Animator* animator);
    // One frame of every animator.
    void Advance(float dt);
    std::size_t count() const;
    // Poses every animator whose culled advances left its bones behind (before the whole
    // scene is looked at, as the state hash does).
    void UpdateAllPoses();

    void Update(float dt) override { Advance(dt); }

private:
    struct Entry {
        uint64_t order;
        Handle<Animator> animator;
    };
    void compact();

    std::vector<Entry> entries_;
    std::vector<Entry> joining_;
    bool advancing_ = false;
    bool dirty_ = false;
    Subscription joins_, leaves_; // on the world's registry of animators
};

} // namespace engine

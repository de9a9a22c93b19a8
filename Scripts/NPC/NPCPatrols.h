#pragma once
// Ambient walkers of a map: at start MaxNPC requests, one every 2 s, each making a walker (a
// random entry of NPCs with a random animator controller of it) at a random walk point under
// NPCParent while fewer than MaxNPC walk. A walker that arrives asks for its replacement.
//
// Choices this game makes:
// - Empty walk point, walker or controller lists make no walker (logged once).
// - Walk points off the navigation mesh are left out at start (logged), so a walker is never
//   made where it cannot walk.
// - Replacements are paced: at most one every ReplaceSeconds, so a walker that arrives at once
//   (or a bad point) can never make and remove walkers every frame.
//
// Transcript: "walkers MAP N" when the count of walkers settles on a new multiple of ten or
// on MaxNPC.
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <memory>
#include <vector>

class NPCPatrol;

class NPCPatrols : public engine::Component {
    ENGINE_TYPE(NPCPatrols)

public:
    struct NPCAnim {
        engine::Template NPC;
        std::vector<std::shared_ptr<const engine::AnimatorController>> TargetAnimations;
    };

    static constexpr float RequestSeconds = 2.f;
    static constexpr float ReplaceSeconds = 0.5f;

    engine::Handle<engine::Transform> NPCParent;
    std::vector<NPCAnim> NPCs;
    int MaxNPC = 30;
    engine::Handle<engine::Transform> WalkPoints;

    void Start() override;
    void Update() override;

    void OnNPCArrived();
    void Spawn();
    // Walkers under NPCParent that have not arrived.
    int Walking() const;
    // The usable walk points (on the mesh), in child order.
    const std::vector<engine::Vector3>& Points() const { return points_; }
    // A random usable point, avoiding `not` when there is another; false with none.
    bool RandomPoint(engine::Vector3& out, const engine::Vector3* avoid = nullptr) const;

private:
    std::vector<engine::Vector3> points_;
    int requestsLeft_ = 0;
    float requestTimer_ = 0;
    int replacements_ = 0;
    float replaceTimer_ = 0;
    int lastCount_ = -1;
    bool warned_ = false;
};

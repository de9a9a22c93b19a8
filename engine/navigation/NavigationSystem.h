#pragma once
// The world's navigation: one tiled navigation mesh and one crowd that moves every enabled
// `NavMeshAgent`.
//
// - Bake: when a scene's builder has made its objects, before their creation calls, the mesh is
//   baked from the meshes of every `NavMeshWalkable` with the boxes of every
//   `NavMeshBlockVolume` cut out, so agents enabled by those calls are put on it at once and can
//   be sent off from Awake or Start. (A system first made by a walkable's Awake bakes after the
//   creation calls instead.) Leaving a scene drops its mesh and crowd.
// - Crowd: advanced once a frame right after the per-frame updates (frame step 4, the first of
//   the systems' updates after physics: SystemOrder::Navigation) and before routines resume;
//   agents then write their positions (and turns) to their transforms. Animation follows.
// - Changes: `RebuildArea` re-reads the scene and rebakes only the tiles a box touches (a pond
//   that grew); agents on those tiles find their way again on the next advance.
// Single-threaded and deterministic: agents are advanced in the order they were enabled.
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"

#include <cstdint>
#include <vector>

class dtCrowd;

namespace engine {

class NavMeshAgent;

class NavigationSystem : public System {
public:
    static constexpr int MaxAgents = 256;

    explicit NavigationSystem(World& world);
    ~NavigationSystem() override;

    NavMeshBuildSettings settings;

    // What the world's walkable meshes and blocked volumes add up to now.
    NavMeshGeometry CollectGeometry() const;
    // Bakes the whole mesh from the world (or from given geometry) and puts every enabled agent
    // on it; their paths are dropped. False when nothing walkable was found.
    bool Bake();
    bool Bake(const NavMeshGeometry& geometry);
    // Rebakes the tiles `area` touches from the world as it is now; the number of tiles.
    int RebuildArea(const Bounds& area);

    const NavMesh& navMesh() const { return mesh_; }
    bool hasNavMesh() const { return !mesh_.empty(); }
    // The nearest point of the mesh within `maxDistance` of `point`.
    bool SamplePosition(Vector3 point, float maxDistance, Vector3& hit) const;

    // One crowd step of `dt` seconds; the frame calls it after the per-frame updates.
    void Advance(float dt);
    // Agents the crowd moves now (parked ones are out of it).
    int crowdAgentCount() const;
    // Crowd steps taken since the last bake.
    int64_t advanceCount() const { return advances_; }

    int order() const override { return SystemOrder::Navigation; }
    void Update(float dt) override { Advance(dt); }
    void OnSceneUnloading(Scene& scene) override;
    void OnSceneBuilt(Scene& scene) override;
    void OnSceneLoaded(Scene& scene) override;

    dtCrowd* crowd() const { return crowd_; }

private:
    Subscription joins_, leaves_; // on the world's registry of agents
    // Agents join through the world's registry of NavMeshAgent (their enable calls).
    void join(NavMeshAgent* agent);
    void leave(NavMeshAgent* agent);
    void dropCrowd();
    bool bakeIfWalkable();
    bool place(NavMeshAgent* agent, Vector3 at);
    void park(NavMeshAgent* agent);

    World& world_;
    NavMesh mesh_;
    dtCrowd* crowd_ = nullptr;
    std::vector<Handle<NavMeshAgent>> agents_; // in the order they were enabled
    int64_t advances_ = 0;
    bool bakedThisScene_ = false;

    friend class NavMeshAgent;
};

} // namespace engine

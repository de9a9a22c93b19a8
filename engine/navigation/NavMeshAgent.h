#pragma once
// Walks its object over the navigation mesh as one member of the world's crowd.
//
// - Enabling puts the agent on the mesh at the nearest point within a couple of metres of its
//   transform (logged when there is none); disabling or destroying takes it out of the crowd.
// - `SetDestination` moves the target to the nearest point of the mesh (however far off it
//   was) and asks for a path; the path is planned during the next crowd advances, and until
//   it is, `pathPending` is true and `remainingDistance` reads as infinity, never 0.
// - The agent brakes to stop `stoppingDistance` short of its destination (along the path) and
//   keeps its path there (`hasPath` stays true until `ResetPath`).
// - After each advance the transform gets the agent's position and, with `updateRotation`, a
//   turn toward its velocity at `angularSpeed`. Moving the transform by hand moves the agent
//   there (nearest point of the mesh) on the next advance, keeping its destination.
// - Walkers keep apart by separation; one that wants to walk but has made no headway for a
//   second (two meeting head-on in a gateway) steers round the others for a few seconds.
// - A parked agent stands out of the crowd: the crowd neither moves it nor steers others around
//   it, and its transform is left alone (code may turn it). Unparking puts it back on the mesh
//   where its transform stands, heading for its destination again. It keeps its place in the
//   order agents are advanced; disabling unparks it.
#include "engine/core/Math.h"
#include "engine/scene/Registered.h"

#include <cstdint>

namespace engine {

class NavigationSystem;

// A member of its world's `registry<NavMeshAgent>()` while enabled and active.
class NavMeshAgent : public Registered<NavMeshAgent> {
    ENGINE_TYPE(NavMeshAgent)
    friend class NavigationSystem;

public:
    float speed = 3.5f;         // top speed, m/s
    float acceleration = 8.f;   // m/s²
    float angularSpeed = 120.f; // degrees a second
    float stoppingDistance = 0.f;
    float radius = 0.35f;
    float height = 1.8f;
    bool updateRotation = true;
    bool autoBraking = true;

    // False when the agent is not on a mesh (disabled, no mesh, too far from it).
    bool SetDestination(Vector3 target);
    // Where the agent is heading (on the mesh); its own position when it has no path.
    Vector3 destination() const;
    bool pathPending() const;
    bool hasPath() const;
    // Along the path to the destination; infinity while the path is pending or after it
    // failed, 0 with no destination.
    float remainingDistance() const;
    Vector3 velocity() const;
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped) { stopped_ = stopped; }
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }
    // Out of the crowd while it stands (a fisher waiting in a line); see the top of the file.
    void SetParked(bool parked);
    bool isParked() const { return parked_; }
    // Puts the agent at the nearest point of the mesh near `position` and drops its path.
    bool Warp(Vector3 position);
    void ResetPath();

    void OnEnable() override;

private:
    float effectiveSpeed() const;

    NavigationSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool parked_ = false;
    Vector3 destination_;
    Vector3 lastWritten_;
    // Seconds it has wanted to walk and not moved, and seconds left of steering round others.
    float blockedFor_ = 0.f;
    float avoidingLeft_ = 0.f;
    mutable float remaining_ = 0.f;
    mutable int64_t remainingStamp_ = -1;
};

} // namespace engine

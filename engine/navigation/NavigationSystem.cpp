/*
 * Keeps one baked mesh and one Detour crowd for a world. Scene events bake the mesh and drop it
 * again; registry events add and remove agents, which wait without a crowd slot until a bake gives
 * them one. Each advance hands transforms and speeds to the crowd, steps it, then writes positions
 * and headings back. A crowd index is valid only for the present crowd, so freeing the crowd must
 * also set the indices to -1.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBlockVolume.h"
#include "engine/navigation/NavMeshWalkable.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// How far from its transform an agent is looked for on the mesh when it is placed.
constexpr Vector3 PlacementReach{2.f, 3.f, 2.f};
// Separation and the crowd's collision pass keep walkers apart; velocity-sampling avoidance
// would double the crowd's cost for a few dozen walkers on open grounds.
constexpr unsigned char WalkFlags =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
// Two walkers meeting head-on in a gateway push against each other for good with separation
// alone: one that wants to walk but has made no headway for a second samples its way round for
// a few seconds.
constexpr float BlockedBeforeAvoiding = 1.f;
constexpr float AvoidingFor = 3.f;

unsigned char flagsFor(float avoidingLeft) {
    return avoidingLeft > 0.f ? WalkFlags | DT_CROWD_OBSTACLE_AVOIDANCE : WalkFlags;
}
} // namespace

// Subscribing alone would miss agents enabled before the system existed, so the present members
// are joined by hand.
NavigationSystem::NavigationSystem(World& world) : world_(world) {
    auto& members = world_.registry<NavMeshAgent>();
    joins_ = members.onAdded.Add([this](NavMeshAgent* a) { join(a); });
    leaves_ = members.onRemoved.Add([this](NavMeshAgent* a) { leave(a); });
    for (NavMeshAgent* a : members.Live())
        join(a);
}

NavigationSystem::~NavigationSystem() {
    auto& members = world_.registry<NavMeshAgent>();
    members.onAdded.Remove(joins_);
    members.onRemoved.Remove(leaves_);
    for (const auto& h : agents_)
        if (NavMeshAgent* a = h.Get()) a->system_ = nullptr;
    dropCrowd();
}

NavMeshGeometry NavigationSystem::CollectGeometry() const {
    NavMeshGeometry geometry;
    for (NavMeshWalkable* w : world_.FindObjectsOfType<NavMeshWalkable>())
        if (w->isActiveAndEnabled()) w->Collect(geometry);
    for (NavMeshBlockVolume* v : world_.FindObjectsOfType<NavMeshBlockVolume>())
        if (v->isActiveAndEnabled()) v->Collect(geometry);
    return geometry;
}

bool NavigationSystem::Bake() {
    return Bake(CollectGeometry());
}

// The old crowd goes before Build because it was set up on the mesh being replaced. The flag is
// set even when the bake fails, so OnSceneLoaded does not try again.
bool NavigationSystem::Bake(const NavMeshGeometry& geometry) {
    dropCrowd();
    bakedThisScene_ = true;
    if (!mesh_.Build(geometry, settings)) return false;
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(MaxAgents, 2.f, mesh_.detour())) {
        Log::Error("Navigation: could not set up the crowd");
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return false;
    }
    // place would unpark a parked agent, so those are skipped. It also clears destinations, so
    // agents start in the new crowd without a target.
    for (const auto& h : agents_)
        if (NavMeshAgent* a = h.Get(); a && !a->parked_) place(a, a->transform()->position());
    return true;
}

int NavigationSystem::RebuildArea(const Bounds& area) {
    if (mesh_.empty() && !mesh_.detour()) return 0;
    return mesh_.RebuildTiles(CollectGeometry(), area);
}

bool NavigationSystem::SamplePosition(Vector3 point, float maxDistance, Vector3& hit) const {
    Vector3 found;
    if (!mesh_.SamplePosition(point, {maxDistance, maxDistance, maxDistance}, found)) return false;
    // The search is a box, whose corners lie farther off than maxDistance: with 2, a corner is
    // about 3.46 away. hit is left alone on failure.
    if (Vector3::Distance(found, point) > maxDistance) return false;
    hit = found;
    return true;
}

void NavigationSystem::OnSceneUnloading(Scene&) {
    dropCrowd();
    mesh_.Clear(); // the next scene bakes its own
    bakedThisScene_ = false;
}

void NavigationSystem::OnSceneBuilt(Scene&) {
    bakedThisScene_ = false;
    bakeIfWalkable();
}

void NavigationSystem::OnSceneLoaded(Scene&) {
    // Catches scenes where OnSceneBuilt found no enabled walkable ground, since the flag then
    // stays false.
    if (!bakedThisScene_) bakeIfWalkable();
}

bool NavigationSystem::bakeIfWalkable() {
    for (NavMeshWalkable* w : world_.FindObjectsOfType<NavMeshWalkable>())
        if (w->isActiveAndEnabled()) return Bake();
    return false;
}

void NavigationSystem::dropCrowd() {
    for (const auto& h : agents_)
        if (NavMeshAgent* a = h.Get()) a->crowdIndex_ = -1;
    if (crowd_) dtFreeCrowd(crowd_);
    crowd_ = nullptr;
    advances_ = 0;
}

void NavigationSystem::join(NavMeshAgent* agent) {
    agent->system_ = this;
    agents_.push_back(Handle<NavMeshAgent>(agent));
    if (crowd_) place(agent, agent->transform()->position());
}

void NavigationSystem::leave(NavMeshAgent* agent) {
    for (auto& h : agents_)
        if (h.Get() == agent) h.Reset();
    if (crowd_ && agent->crowdIndex_ >= 0) crowd_->removeAgent(agent->crowdIndex_);
    agent->crowdIndex_ = -1;
    agent->hasDestination_ = false;
    agent->parked_ = false;
    agent->system_ = nullptr;
}

void NavigationSystem::park(NavMeshAgent* agent) {
    // The destination stays for the unpark; only the crowd forgets the agent.
    if (crowd_ && agent->crowdIndex_ >= 0) crowd_->removeAgent(agent->crowdIndex_);
    agent->crowdIndex_ = -1;
    agent->parked_ = true;
}

// Also serves to move an agent: it gives up its old slot and loses its path and parking. A caller
// that wants the destination kept must copy it beforehand and set it again. On failure the index
// stays -1.
bool NavigationSystem::place(NavMeshAgent* agent, Vector3 at) {
    if (!crowd_) return false;
    if (agent->crowdIndex_ >= 0) crowd_->removeAgent(agent->crowdIndex_);
    agent->crowdIndex_ = -1;
    agent->hasDestination_ = false;
    agent->parked_ = false;
    // The advance count restarts at 0 with a new crowd, so an old stamp could match and bring back
    // a stale distance.
    agent->remainingStamp_ = -1;
    Vector3 p;
    if (!mesh_.SamplePosition(at, PlacementReach, p)) {
        Log::Warning("NavMeshAgent '" + agent->name() + "' is too far from the navigation mesh to be placed");
        return false;
    }
    dtCrowdAgentParams params{};
    params.radius = agent->radius;
    params.height = agent->height;
    params.maxAcceleration = agent->acceleration;
    params.maxSpeed = agent->speed;
    // Radius 0.35 gives 2.8 m for neighbours and 10.5 m for path shortcuts. Advance updates the
    // radius but leaves these two as set here.
    params.collisionQueryRange = agent->radius * 8.f;
    params.pathOptimizationRange = agent->radius * 30.f;
    params.separationWeight = 2.f;
    params.updateFlags = WalkFlags;
    float pos[3] = {p.x, p.y, p.z};
    const int idx = crowd_->addAgent(pos, &params);
    if (idx < 0) {
        Log::Warning("Navigation: the crowd is full (" + std::to_string(MaxAgents) + " agents); '" +
                     agent->name() + "' stays put");
        return false;
    }
    agent->crowdIndex_ = idx;
    // The transform's position, not the mesh point, is noted, so the next Advance does not take
    // the gap for a move by hand.
    agent->lastWritten_ = agent->transform()->position();
    return true;
}

int NavigationSystem::crowdAgentCount() const {
    if (!crowd_) return 0;
    int n = 0;
    for (int i = 0; i < crowd_->getAgentCount(); ++i)
        if (crowd_->getAgent(i)->active) ++n;
    return n;
}

void NavigationSystem::Advance(float dt) {
    if (!crowd_) return;
    agents_.erase(std::remove_if(agents_.begin(), agents_.end(), [](const auto& h) { return !h; }),
                  agents_.end());

    // Hand-made moves and speed limits go in before the step.
    for (const auto& h : agents_) {
        NavMeshAgent* a = h.Get();
        if (a->crowdIndex_ < 0) continue;
        Vector3 at = a->transform()->position();
        // Squared metres, so the threshold is 1 cm: a 2 cm shift (4e-4) places the agent anew, a 5
        // mm one (2.5e-5) is overwritten after the step.
        if ((at - a->lastWritten_).SqrMagnitude() > 1e-4f) {
            const bool keep = a->hasDestination_;
            const Vector3 target = a->destination_;
            if (place(a, at) && keep) a->SetDestination(target);
            if (a->crowdIndex_ < 0) continue;
        }
        dtCrowdAgentParams params = crowd_->getAgent(a->crowdIndex_)->params;
        params.radius = a->radius;
        params.height = a->height;
        params.maxAcceleration = a->acceleration;
        // Zero when stopped or arrived. With acceleration 8 and 0.25 m to go, braking gives sqrt(2
        // * 8 * 0.25) = 2 m/s.
        params.maxSpeed = a->effectiveSpeed();
        params.updateFlags = flagsFor(a->avoidingLeft_);
        crowd_->updateAgentParameters(a->crowdIndex_, &params);
    }

    crowd_->update(dt, nullptr);
    ++advances_;

    for (const auto& h : agents_) {
        NavMeshAgent* a = h.Get();
        if (!a || a->crowdIndex_ < 0) continue;
        const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
        const Vector3 p{ag->npos[0], ag->npos[1], ag->npos[2]};
        // Separation can cancel a blocked walker's steering, so its wish is its speed and goal.
        const float dx = ag->targetPos[0] - p.x, dz = ag->targetPos[2] - p.z;
        // With the default radius and no stopping distance the goal must be over 1 m away, so
        // walkers crowding round a shared goal do not count as blocked.
        const bool underway = ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->desiredSpeed > 0.3f &&
                              std::sqrt(dx * dx + dz * dz) > 2.f * a->radius + a->stoppingDistance + 0.3f;
        const Vector3 step{p.x - a->lastWritten_.x, 0, p.z - a->lastWritten_.z};
        // At 3.5 m/s and a dt of 0.02, a step under 1.75 cm counts as no headway; a single longer
        // one starts the count again.
        if (underway && step.Magnitude() < 0.25f * ag->desiredSpeed * dt)
            a->blockedFor_ += dt;
        else
            a->blockedFor_ = 0.f;
        // The flag follows through flagsFor on the next advance. A walker still blocked for
        // another second gets the full three seconds again.
        if (a->blockedFor_ >= BlockedBeforeAvoiding) {
            a->avoidingLeft_ = AvoidingFor;
            a->blockedFor_ = 0.f;
        } else if (a->avoidingLeft_ > 0.f) {
            a->avoidingLeft_ -= dt;
        }
        Transform* t = a->transform();
        t->SetPosition(p);
        // Read back from the transform, so rounding on the way through it is not taken for a move
        // by hand.
        a->lastWritten_ = t->position();
        const Vector3 flat{ag->vel[0], 0, ag->vel[2]};
        if (a->updateRotation && flat.SqrMagnitude() > 0.01f) {
            const Quaternion want = Quaternion::LookRotation(flat.Normalized());
            // At 120 degrees a second and a dt of 0.02 the turn is at most 2.4 degrees.
            t->SetRotation(Quaternion::RotateTowards(t->rotation(), want, a->angularSpeed * dt));
        }
    }
}

} // namespace engine

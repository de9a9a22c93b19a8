#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/navigation/NavigationSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <cmath>

namespace engine {

namespace {
constexpr int MaxCorners = 32;

bool pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}
} // namespace

void NavMeshAgent::OnEnable() {
    // The system joins the agent through the registry; it is made first if the world has none.
    world().GetSystem<NavigationSystem>();
    Registered::OnEnable();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!system_ || crowdIndex_ < 0 || !system_->crowd()) {
        Log::Warning("NavMeshAgent '" + name() +
                     "': SetDestination needs an enabled agent on a navigation mesh");
        return false;
    }
    Vector3 hit;
    uint32_t poly = 0;
    if (!system_->navMesh().ClosestPoint(target, hit, &poly)) return false;
    float pos[3] = {hit.x, hit.y, hit.z};
    if (!system_->crowd()->requestMoveTarget(crowdIndex_, poly, pos)) return false;
    destination_ = hit;
    hasDestination_ = true;
    remainingStamp_ = -1;
    return true;
}

Vector3 NavMeshAgent::destination() const {
    return hasDestination_ ? destination_ : transform()->position();
}

bool NavMeshAgent::pathPending() const {
    if (!system_ || crowdIndex_ < 0 || !system_->crowd()) return false;
    return pending(system_->crowd()->getAgent(crowdIndex_)->targetState);
}

bool NavMeshAgent::hasPath() const {
    if (!system_ || crowdIndex_ < 0 || !system_->crowd() || !hasDestination_) return false;
    const unsigned char s = system_->crowd()->getAgent(crowdIndex_)->targetState;
    // While a longer path is planned the agent already follows the first stretch of it.
    return s == DT_CROWDAGENT_TARGET_VALID || s == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           s == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavMeshAgent::remainingDistance() const {
    if (!system_ || crowdIndex_ < 0 || !system_->crowd() || !hasDestination_) return 0.f;
    dtCrowd* crowd = system_->crowd();
    dtCrowdAgent* ag = crowd->getEditableAgent(crowdIndex_);
    if (pending(ag->targetState) || ag->targetState == DT_CROWDAGENT_TARGET_FAILED) return INFINITY;
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0.f;
    if (remainingStamp_ == system_->advanceCount()) return remaining_;
    auto dist = [](const float* a, const float* b) {
        const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    };
    auto sum = [&](const float* corners, const unsigned char* flags, int n, bool* reachesEnd) {
        const float* from = ag->npos;
        float d = 0.f;
        for (int i = 0; i < n; ++i) {
            d += dist(from, corners + i * 3);
            from = corners + i * 3;
        }
        *reachesEnd = n == 0 || (flags[n - 1] & DT_STRAIGHTPATH_END);
        // Past the last corner found, the rest is at least the straight line to the target.
        if (!*reachesEnd) d += dist(from, ag->corridor.getTarget());
        return d;
    };
    // The crowd's own look-ahead corners usually reach the end; a longer path is walked in full.
    // No corners left: the crowd counts the agent as arrived (it prunes the last centimetre).
    bool reachesEnd = false;
    float d = sum(ag->cornerVerts, ag->cornerFlags, ag->ncorners, &reachesEnd);
    if (!reachesEnd) {
        float corners[MaxCorners * 3];
        unsigned char flags[MaxCorners];
        dtPolyRef polys[MaxCorners];
        const int n = ag->corridor.findCorners(corners, flags, polys, MaxCorners, system_->navMesh().query(),
                                               crowd->getFilter(ag->params.queryFilterType));
        d = sum(corners, flags, n, &reachesEnd);
    }
    remaining_ = d;
    remainingStamp_ = system_->advanceCount();
    return d;
}

Vector3 NavMeshAgent::velocity() const {
    if (!system_ || crowdIndex_ < 0 || !system_->crowd()) return {};
    const float* v = system_->crowd()->getAgent(crowdIndex_)->vel;
    return {v[0], v[1], v[2]};
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!system_ || !system_->crowd()) return false;
    transform()->SetPosition(position);
    if (!system_->place(this, position)) return false;
    const float* p = system_->crowd()->getAgent(crowdIndex_)->npos;
    transform()->SetPosition({p[0], p[1], p[2]});
    lastWritten_ = transform()->position();
    return true;
}

void NavMeshAgent::SetParked(bool parked) {
    if (parked == parked_) return;
    if (!system_ || !system_->crowd()) {
        parked_ = false;
        return;
    }
    if (parked) {
        system_->park(this);
        return;
    }
    const bool keep = hasDestination_;
    const Vector3 target = destination_;
    parked_ = false;
    if (system_->place(this, transform()->position()) && keep) SetDestination(target);
}

void NavMeshAgent::ResetPath() {
    if (system_ && crowdIndex_ >= 0 && system_->crowd()) system_->crowd()->resetMoveTarget(crowdIndex_);
    hasDestination_ = false;
}

float NavMeshAgent::effectiveSpeed() const {
    if (stopped_) return 0.f;
    if (!hasDestination_ || pathPending()) return speed;
    // The path is no shorter than the straight line: an agent that far from its braking
    // distance walks at full speed without the path's length (a long walk's corners).
    if (autoBraking && acceleration > 0.f) {
        const float* at = system_->crowd()->getAgent(crowdIndex_)->npos;
        const Vector3 from{at[0], at[1], at[2]};
        const float brake = speed * speed / (2.f * acceleration);
        if (Vector3::Distance(from, destination_) - stoppingDistance > brake * 1.01f + 0.01f) return speed;
    }
    const float left = remainingDistance();
    if (!std::isfinite(left)) return speed;
    const float toGo = left - stoppingDistance;
    if (toGo <= 0.f) return 0.f;
    if (!autoBraking) return speed;
    return std::min(speed, std::sqrt(2.f * acceleration * toGo));
}

} // namespace engine

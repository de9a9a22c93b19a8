#pragma once
// One ambient walker: heads for a random walk point, now and then (up to nine times) changes
// its mind, and on arrival asks its manager for a replacement and removes itself.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class NavMeshAgent;
}
class NPCPatrols;

class NPCPatrol : public engine::Component {
    ENGINE_TYPE(NPCPatrol)

public:
    engine::Vector2 RandomDestinationSwitch{30, 300};
    engine::Handle<engine::NavMeshAgent> Agent;
    engine::Handle<NPCPatrols> Manager;
    int ChangeDestinationChance = 5;
    float ChangeDestinationTime = 100;
    engine::Vector3 TargetWalkPoints;

    void Init(NPCPatrols* manager);
    void Update() override;
    bool Arrived() const { return arrived_; }

private:
    void head(const engine::Vector3* avoid);
    bool arrived_ = false;
    bool pending_ = false;
};

#pragma once
// Counts into `count` the mission events of one key raised while it lives. The mission event
// is static, so the listener is removed when this goes out of scope.
#include "framework/missions/MissionManager.h"

#include <string>

class MissionEventCount {
public:
    MissionEventCount(std::string key, int& count)
        : sub_(Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Add(
              [key = std::move(key), &count](const std::string& raised) {
                  count += raised == key ? 1 : 0;
              })) {}
    ~MissionEventCount() { Velkor::Gameplay::Missions::MissionManager::OnEventRegistered.Remove(sub_); }
    MissionEventCount(const MissionEventCount&) = delete;
    MissionEventCount& operator=(const MissionEventCount&) = delete;

private:
    engine::Subscription sub_;
};

#pragma once
// Which awaited game events have been reported: the mission givers queue the event names their
// progress expressions read (ListenEvents at their creation); the one listener of the run
// watches those names on MissionManager::OnEventRegistered and keeps each one heard.
//
// Kept across scene loads, one per run: a copy in a later scene removes itself. The queue is
// taken up at creation, at the first frame and after every scene load, so the givers of maps
// loaded later are heard too. The events heard are kept in OtherData.DetectedEvents as well
// (saved when the record is loaded), so a one-time event such as the cashier's recruitment
// still counts after a restart.
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class MissionEventListener : public engine::Component {
    ENGINE_TYPE(MissionEventListener)

public:
    static inline std::vector<std::string> targetEvents;

    std::vector<std::string> detectableEvents;
    std::vector<std::string> DetectedEvents;

    static void ListenEvent(const std::string& eventName);
    static void ListenEvents(const std::vector<std::string>& events);
    // The events heard, for a giver's progress test: the registered listener's list, or an
    // empty one (logged once) when the run has none.
    static const std::vector<std::string>& Heard();

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnEventRegistered(const std::string& key);

private:
    void takeQueued();
    void restoreSaved();
    bool duplicate_ = false;
    bool restored_ = false;
};

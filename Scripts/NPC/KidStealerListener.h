#pragma once
// Hears "Enable_KidStealer" for the whole run, on whatever map the mission ends: sets and saves
// OtherData.CanSpawnKidStealer (once the records are read, if they are not yet) and leaves a
// visit asked for, which the pond map's NPCManager makes once it has started. One per run, kept
// across map changes; a second one removes itself.
#include "engine/scene/Component.h"

class KidStealerListener : public engine::Component {
    ENGINE_TYPE(KidStealerListener)

public:
    static constexpr const char* EnableWord = "Enable_KidStealer";

    void Awake() override;
    void Update() override;

    // True once, after the word was heard: the manager's first visit.
    static bool TakeVisit();

private:
    void apply();
    bool duplicate_ = false;
    bool pending_ = false; // heard before the records were read
    static inline bool visitAsked_ = false;
};

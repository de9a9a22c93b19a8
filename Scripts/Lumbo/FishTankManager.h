#pragma once
// The pond map's single owner of the fry tanks: loads the owned ones from FishTankData, offers
// the next tank site for sale, saves tanks (every 5 s while fry grow), leaves the time the map
// was left as "TerpalTime" for the next visit, and answers the mission queries.
#include "Scripts/Data/ITankStock.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class FishTank;
class FishTankUnlock;

class FishTankManager : public engine::Component, public ITankStock {
    ENGINE_TYPE(FishTankManager)

public:
    std::vector<engine::Handle<FishTankUnlock>> Unlocks;
    std::vector<engine::Handle<FishTank>> FishTanks;
    float TankSaveTime = 0;
    float CrossMapLastTime = -1;

    static constexpr float AUTOSAVE_SECONDS = 5.f;
    // Longest time away that a catch-up honours; the message lives in memory, so more than this
    // means a broken clock, not a long walk.
    static constexpr float MAX_CATCH_UP_SECONDS = 7 * 24 * 3600.f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SaveTank(FishTank* tank, bool saveToPrefs);
    void UpdateUnlockers();
    bool HasFish(const std::string& fishKey, int Count) const override;
    bool HasFishTag(const std::string& tag, int Count) const override;

    int IndexOf(const FishTank* tank) const;
    int IndexOf(const FishTankUnlock* unlock) const;

    // Seconds spent away from the pond map: now - leftAt, never negative and never absurd
    // (a clock moved back or a stale message are logged and give 0 or the cap). `who` names the
    // caller in the log. leftAt <= 0 means there is nothing to catch up.
    static float CatchUpSpan(float now, float leftAt, const char* who);
    // The "TerpalTime" message, or -1 when there is none.
    static float TerpalTime();

private:
    bool loaded_ = false;
};

#pragma once
// The bearded digger: opens the second and third pond sites ("UnlockLumbo_<n>").
#include "Scripts/NPC/MissionVillager.h"

class Bewok : public MissionVillager {
    ENGINE_TYPE(Bewok)

public:
    Bewok() : MissionVillager("Bewok", "Bewok", 5.f, MoneyTake | Take | UnlockPond) {}

    // Pond n (1-based) gets its record unless the record already holds n ponds; false (logged)
    // when n is not the next pond or past the map's sites.
    bool UnlockLumbo(int idx);
    void UnlockLumbo2() { UnlockLumbo(2); }
    void UnlockLumbo3() { UnlockLumbo(3); }

protected:
    bool ExtraAction(const std::string& word) override;
};

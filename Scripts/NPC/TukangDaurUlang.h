#pragma once
// The recycler who buys the litter the player picks up.
#include "Scripts/NPC/MissionVillager.h"

class TukangDaurUlang : public MissionVillager {
    ENGINE_TYPE(TukangDaurUlang)

public:
    TukangDaurUlang() : MissionVillager("TukangDaurUlang", "Tukang Daur Ulang", 5.f, Take) {}
};

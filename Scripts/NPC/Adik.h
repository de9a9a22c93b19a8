#pragma once
// Abah's boy: shows only in maps loaded after "Enable_Adik" (or while hosting a mission).
#include "Scripts/NPC/MissionVillager.h"

class Adik : public MissionVillager {
    ENGINE_TYPE(Adik)

public:
    Adik() : MissionVillager("Adik", "Adik", 20.f, MoneyTake | Give | TakeTag | Take) {}

protected:
    bool HiddenAtStart() const override;
};

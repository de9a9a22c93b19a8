#pragma once
// The man who minds the ticket booth once hired ("Enable_Cashier"); gone once he is.
#include "Scripts/NPC/MissionVillager.h"

class PakDayat : public MissionVillager {
    ENGINE_TYPE(PakDayat)

public:
    PakDayat()
        : MissionVillager("PakDayat", "Pak Dayat", 5.f, MoneyTake | Give | TakeTag | Take | EnableCashier) {}

protected:
    bool HiddenAtStart() const override;
    bool ExtraAction(const std::string& word) override;
};

#pragma once
// The old man of the pond grounds: teaches the rock throw, lends the bike, sends for his son.
#include "Scripts/NPC/MissionVillager.h"

class Abah : public MissionVillager {
    ENGINE_TYPE(Abah)

public:
    Abah()
        : MissionVillager("Abah", "Abah", 5.f,
                          MoneyTake | Give | TakeTag | Take | EnableThrowRock | EnableMotor | MotorDoll |
                              EnableAdik | RestoreBike) {}

    engine::Handle<engine::GameObject> BikeObject; // the motorbike, shown once unlocked
    engine::Handle<engine::GameObject> BikeDoll;   // a bike prop the conversations show or hide

    void Start() override;

protected:
    bool ExtraAction(const std::string& word) override;
};

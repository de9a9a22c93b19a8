#pragma once
// The toast bar as the game's scenes carry it; found as "GameNotif".
#include "framework/ui/GameNotif.h"

class InGameNotif : public Velkor::UI::GameNotif {
    ENGINE_TYPE(InGameNotif)
    ~InGameNotif() override;
};

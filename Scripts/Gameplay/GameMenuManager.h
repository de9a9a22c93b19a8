#pragma once
// The scene's menu manager as the game's scenes carry it; found as "MenuManager" as well.
//
// Missions lock and unlock screens: 0.5 s after a mission action, "menu_disable_" + a screen's
// class name (any case) sets Locked on every listed screen of that class, and "menu_enable_" +
// the name clears it. An action carrying the disable word is never read as an enable.
#include "framework/ui/MenuManager.h"

#include <string>

namespace Rivadan::Gameplay {

class GameMenuManager : public Velkor::UI::MenuManager {
    ENGINE_TYPE(GameMenuManager)

public:
    static constexpr float LockDelay = 0.5f;

    void Awake() override;
    void OnMissionAction(const std::string& action);
    // The lock step itself, run LockDelay after the action.
    void ApplyMissionAction(const std::string& action);
};

} // namespace Rivadan::Gameplay

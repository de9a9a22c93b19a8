#include "Scripts/Gameplay/GameMenuManager.h"

#include "framework/delay/Delay.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MenuController.h"

#include <algorithm>
#include <cctype>

namespace Rivadan::Gameplay {

namespace {
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
void eraseAll(std::string& s, const std::string& word) {
    for (auto at = s.find(word); at != std::string::npos; at = s.find(word))
        s.erase(at, word.size());
}
} // namespace

void GameMenuManager::Awake() {
    Init();
    // Tied to this manager: the static event outlives the scene.
    Velkor::Gameplay::Missions::MissionManager::OnMissionAction.Add(
        this, [this](const std::string& action) { OnMissionAction(action); });
}

void GameMenuManager::OnMissionAction(const std::string& action) {
    Delay::Wait(
        this, [this, action] { ApplyMissionAction(action); }, LockDelay);
}

void GameMenuManager::ApplyMissionAction(const std::string& action) {
    static const std::string Disable = "menu_disable_";
    static const std::string Enable = "menu_enable_";
    std::string rest = lower(action);
    bool lock;
    if (rest.find(Disable) != std::string::npos) {
        eraseAll(rest, Disable);
        lock = true;
    } else if (rest.find(Enable) != std::string::npos) {
        eraseAll(rest, Enable);
        lock = false;
    } else {
        return;
    }
    for (auto& menu : Menus)
        if (menu && lower(menu->TypeName()) == rest) menu->Locked = lock;
}

} // namespace Rivadan::Gameplay

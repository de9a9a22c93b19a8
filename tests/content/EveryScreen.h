#pragma once
// Every screen a map's player can open on the pond grounds, by its node under UI/Menus, with
// the call that opens it as the game does (a scene button's screen, a site's interaction, a
// wardrobe). The layout and content tests walk the same list.
#include "Scripts/EndYearPass/EndYearPassMenu.h"
#include "Scripts/Gameplay/Aquarium.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Lumbo/Lumbo.h"
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/BikeSkinChangeMenu.h"
#include "Scripts/UI/BoatSkinChangeMenu.h"
#include "Scripts/UI/FishShopMenu.h"
#include "Scripts/UI/LumboShopMenu.h"
#include "Scripts/UI/MarketMenu.h"
#include "Scripts/UI/MissionMenu.h"
#include "Scripts/UI/OtherMenu.h"
#include "Scripts/UI/PlayerSkinChangeMenu.h"
#include "Scripts/UI/SettingsMenu.h"
#include "engine/core/World.h"
#include "framework/instance/Instance.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct ScreenToOpen {
    std::string name;
    std::function<void()> open;
};

inline std::vector<ScreenToOpen> EveryScreen(engine::World& w) {
    return {
        {"Storage", [] { Inventory::Show(); }},
        {"Market", [] { Instance::Find<MarketMenu>()->Show(0); }},
        {"Missions", [] { Instance::Find<MissionMenu>()->Show(); }},
        {"FishShop", [] { Instance::Find<FishShopMenu>()->Show(); }},
        {"LumboShop", [] { Instance::Find<LumboShopMenu>()->Show(); }},
        {"Settings", [] { Instance::Find<SettingsMenu>()->Show(); }},
        {"Other", [] { Instance::Find<OtherMenu>()->Show(); }},
        {"EndYearPass", [] { Instance::Find<EndYearPassMenu>()->Show(); }},
        {"PondScreen", [&w] { w.FindObjectOfType<Lumbo>()->Interact(); }},
        {"FishTankScreen", [&w] { w.FindObjectOfType<FishTank>()->Interact(); }},
        {"WarungScreen", [&w] { w.FindObjectOfType<Warung>()->Interact(); }},
        {"AquariumScreen", [&w] { w.FindObjectOfType<Aquarium>()->Interact(); }},
        {"LoketScreen", [&w] { w.FindObjectOfType<Loket>()->Interact(); }},
        {"OutfitWardrobe", [&w] { w.FindObjectOfType<PlayerSkinChangeMenu>(true)->Show(); }},
        {"BikeWardrobe", [&w] { w.FindObjectOfType<BikeSkinChangeMenu>(true)->Show(); }},
        {"BoatWardrobe", [&w] { w.FindObjectOfType<BoatSkinChangeMenu>(true)->Show(); }},
    };
}

// Runs `then` after the screen named `name` in the list has opened.
inline void AfterOpening(std::vector<ScreenToOpen>& screens, const std::string& name,
                         std::function<void()> then) {
    for (ScreenToOpen& s : screens)
        if (s.name == name)
            s.open = [open = s.open, then = std::move(then)] {
                open();
                then();
            };
}

} // namespace testing_support

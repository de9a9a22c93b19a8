#pragma once
// What the pond-map benches share (beside app/BusyGround.h): the first start's screens
// closed as a player would, the extra tanks, and a count of the fishers on the ground.
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/ScriptableObjects/SmallFishItem.h"
#include "Scripts/Storage/Inventory.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"

#include <string>

namespace benchsetup {

inline int FishersOnTheGround() {
    auto* m = Instance::Find<FisherManager>();
    return m && m->FisherParent ? static_cast<int>(m->FisherParent->childCount()) : 0;
}

// A first start greets with the welcome and then the update notes; the player closes both.
inline void CloseFirstStartScreens(engine::World& w, float dt) {
    for (const char* close :
         {"UI/Menus/Welcome/WelcomeMenu/Window/Start", "UI/Menus/Other/OtherMenu/Window/Close"}) {
        engine::GameObject* g = w.Find(close);
        auto* button = g ? g->GetComponentInParent<engine::ui::Button>() : nullptr;
        if (button) button->Press();
        w.Step(dt);
    }
}

// Tanks beyond the map's four: growing fry, not part of any record.
inline void AddTanks(int n) {
    const auto* fry = Inventory::Ref<SmallFishItem>("BibitLele");
    for (int i = 0; i < n; ++i) {
        auto* t = engine::GameObject::Create("ExtraTank" + std::to_string(i))->AddComponent<FishTank>();
        t->Capacity = FishTank::MAX_CAPACITY;
        t->FoodCount = 1000000;
        for (int f = 0; f < 5 && fry; ++f)
            t->AddFish(fry);
        t->Init();
    }
}

} // namespace benchsetup

#pragma once
// The food stall screen, opened by a stall when the player uses it. Two tabs: the foods (pay to
// cook, a countdown, "Siap" and the collect button) and the stall's skin (storage skin picker).
// The cooks live on the stall; the screen only shows them and forwards the buttons.
//
// Food slot template: 0 Icon; 1 menu panel (0 Name, 1/0 Price, 2/0 Time, 3 Cook button);
// 2 cooking panel (0 State, 1 Countdown, 2 Collect button).
#include "Scripts/Lumbo/Warung.h"
#include "Scripts/ScriptableObjects/WarungSkinItem.h"
#include "Scripts/UI/StorageSkinPicker.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "framework/ui/MultiPanelMenu.h"

#include <string>

namespace Rivadan::UI {

class WarungMenu : public Velkor::UI::MultiPanelMenu {
    ENGINE_TYPE(WarungMenu)

public:
    ~WarungMenu() override;

    engine::Handle<engine::GameObject> Menu;
    engine::Handle<engine::Transform> FoodSlotContainer;
    engine::Template FoodSlotPrefab;
    StorageSkinPicker<WarungSkinItem> SkinPicker; // SkinSlotContainer, SkinSlotPrefab, SkinPreviewPanel

    void Awake() override;
    void Update() override;

    void Show(Warung* warung);
    void Close() override;
    engine::GameObject* MenuObject() const override { return Menu.Get(); }
    Warung* CurrentWarung() const { return currentWarung.Get(); }

    void BuildFoodList();
    // Pays and starts the cook; too little money offers the top-up over the open screen.
    void CookFood(int foodIdx);
    // One unit into storage; a full storage keeps the cook and says so.
    void CollectFood(int foodIdx);
    void UseCurrentSkin();

private:
    void onPanelOpened(int idx);
    void showSlot(int foodIdx);
    engine::Handle<Warung> currentWarung;
};

} // namespace Rivadan::UI

#pragma once
// The aquarium screen, opened by a working aquarium when the player uses it. Two tabs: the
// display slots (a fish from storage into an empty slot; swap or take back a filled one) and the
// capacity (more slots for money, up to six). The slots live on the aquarium; the screen shows
// them and forwards the buttons (Aquarium::PutFromStorage / TakeBack change them).
//
// Display slot (six authored): a Button on the slot; 0 the empty-slot marker, 1 the fish image.
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/MultiPanelMenu.h"

#include <vector>

class Aquarium;

namespace Rivadan::UI {

class AquariumMenu : public Velkor::UI::MultiPanelMenu {
    ENGINE_TYPE(AquariumMenu)

public:
    ~AquariumMenu() override;

    engine::Handle<engine::GameObject> Menu;
    std::vector<engine::Handle<engine::GameObject>> Slots;
    engine::Handle<engine::ui::Text> LevelText;
    engine::Handle<engine::ui::Text> CapacityText;
    engine::Handle<engine::ui::Text> PriceText;
    engine::Handle<engine::GameObject> MinBtn;
    engine::Handle<engine::GameObject> AddBtn;
    engine::Handle<engine::GameObject> UpgradeBtn;
    // Still names the aquarium after the screen closed.
    engine::Handle<Aquarium> MainAquarium;
    int TargetCapacity = 0;
    // What the tab 1 buttons show; always derived from the target, so a press of one button
    // also fixes the other: minus while the target is above the capacity, plus while below six.
    bool MinShown = false;
    bool AddShown = false;
    bool UpgradeShown = false;

    void Awake() override;
    void Show(Aquarium* aquarium);
    void Close() override;
    engine::GameObject* MenuObject() const override;

    void GenerateSlots();
    // Opens the storage showing fish only; the clicked fish goes into display slot idx.
    void ChangeFish(int idx);
    void SetupUpgrade();
    void TryAddCapacity();
    void TryMinCapacity();
    // The "Upgrade" question; its confirm runs ConfirmUpgrade.
    void TryUpgrade();
    // The confirmed upgrade: false (and the top-up offer) when money is short.
    bool ConfirmUpgrade();
    int Price() const;

private:
    void onPanelOpened(int idx);
    void pressSlot(int idx);
    void takeBack(int idx);
    void refresh();
    void setPrice(const std::string& text);
};

} // namespace Rivadan::UI

#include "Scripts/UI/AquariumMenu.h"

#include "Scripts/Gameplay/Aquarium.h"
#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/UI/ScreenShell.h"
#include "engine/core/Transcript.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>

namespace Rivadan::UI {

void AquariumMenu::Awake() {
    Instance::Set(this);
}

void AquariumMenu::Show(Aquarium* aquarium) {
    MainAquarium = aquarium;
    SetupUpgrade();
}

void AquariumMenu::SetupUpgrade() {
    const Aquarium* a = MainAquarium.Get();
    TargetCapacity = a ? a->Capacity : 0;
    refresh();
}

void AquariumMenu::refresh() {
    const Aquarium* a = MainAquarium.Get();
    const int capacity = a ? a->Capacity : 0;
    MinShown = TargetCapacity > capacity;
    AddShown = TargetCapacity < Aquarium::MAX_CAPACITY;
    UpgradeShown = TargetCapacity > capacity;
}

int AquariumMenu::Price() const {
    const Aquarium* a = MainAquarium.Get();
    return a ? Economy::AQUARIUM_CAPACITY_PRICE * std::max(TargetCapacity - a->Capacity, 0) : 0;
}

void AquariumMenu::TryAddCapacity() {
    TargetCapacity = std::min(TargetCapacity + 1, Aquarium::MAX_CAPACITY);
    refresh();
}

void AquariumMenu::TryMinCapacity() {
    const Aquarium* a = MainAquarium.Get();
    TargetCapacity = std::max(TargetCapacity - 1, a ? a->Capacity : 0);
    refresh();
}

bool AquariumMenu::ConfirmUpgrade() {
    Aquarium* a = MainAquarium.Get();
    if (!a || TargetCapacity <= a->Capacity) return false;
    if (!ScreenShell::TryPay(Price())) {
        ScreenShell::ShortagePopup("Gagal", "Gagal Meningkatkan Kapasitas Aquarium, Uangmu Tidak Cukup!!");
        return false;
    }
    a->Capacity = TargetCapacity;
    a->Save();
    AudioManager::Play("Terpal_Unlock");
    Velkor::UI::MenuManager::Popup(Velkor::UI::PopupMenuType::Text, "Berhasil",
                                   "Berhasil menambah kapasitas aquarium!!");
    a->SyncVisual();
    a->UpdateFishs();
    engine::Transcript::Write("aquarium-upgrade " + a->Key + " capacity " + std::to_string(a->Capacity));
    refresh();
    return true;
}

} // namespace Rivadan::UI

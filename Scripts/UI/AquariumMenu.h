#pragma once
// The aquarium screen's rules: the upgrade target of tab 1 with the visibility of its minus,
// plus and upgrade buttons, and the paid upgrade. The display slots change through the
// aquarium itself (Aquarium::PutFromStorage / TakeBack). Its window template is not built yet.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class Aquarium;

namespace Rivadan::UI {

class AquariumMenu : public engine::Component {
    ENGINE_TYPE(AquariumMenu)

public:
    engine::Handle<Aquarium> MainAquarium;
    int TargetCapacity = 0;
    // What the tab 1 buttons show; always derived from the target, so a press of one button
    // also fixes the other: minus while the target is above the capacity, plus while below six.
    bool MinShown = false;
    bool AddShown = false;
    bool UpgradeShown = false;

    void Awake() override;
    void Show(Aquarium* aquarium);
    void SetupUpgrade();
    void TryAddCapacity();
    void TryMinCapacity();
    // The confirmed upgrade: false (and the top-up offer) when money is short.
    bool ConfirmUpgrade();
    int Price() const;

private:
    void refresh();
};

} // namespace Rivadan::UI

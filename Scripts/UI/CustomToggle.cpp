/*
 * Matches the two pictures to the toggle's current state each time the component is enabled.
 */
#include "Scripts/UI/CustomToggle.h"

#include "engine/ui/Selectable.h"

void CustomToggle::OnEnable() {
    if (auto* toggle = GetComponent<engine::ui::Toggle>()) Toggle(toggle->isOn());
}

void CustomToggle::Toggle(bool isOn) {
    if (OnObj) OnObj->SetActive(isOn);
    if (OffObj) OffObj->SetActive(!isOn);
}

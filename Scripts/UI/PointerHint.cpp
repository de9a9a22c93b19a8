/*
 * Works out on each update which text the hint should carry and touches the text and its backing
 * image when that differs from what was applied last.
 */
#include "Scripts/UI/PointerHint.h"

#include "engine/core/Application.h"
#include "engine/input/Cursor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

using namespace engine;

// On a backing image whose first child is the text.
void PointerHint::Update() {
    auto* backing = GetComponent<ui::Image>();
    auto* text = transform()->childCount() > 0
                     ? transform()->GetChild(0)->gameObject()->GetComponent<ui::Text>()
                     : nullptr;
    // Nothing is recorded while a part is missing, so a later update still applies the state.
    if (!backing || !text) return;
    const auto* menus = Instance::Find<Velkor::UI::MenuManager>();
    const bool hidden =
        Application::platform() == RuntimePlatform::Android || (menus && menus->HasMenuShowed());
    const std::string want =
        hidden ? "" : (Cursor::lockState() == CursorLockMode::Locked ? LockedText : FreeText);
    // shown_ starts empty, so without applied_ a hint hidden from the start would count as done
    // and stay visible.
    if (applied_ && want == shown_) return;
    applied_ = true;
    shown_ = want;
    text->text = want;
    text->SetEnabled(!want.empty());
    backing->SetEnabled(!want.empty());
}

/*
 * Turns a number key that went down into a press of the child button at that place, at most one
 * per update.
 */
#include "Scripts/UI/SceneButtonKeys.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

using namespace engine;

void SceneButtonKeys::Update() {
    if (Application::platform() == RuntimePlatform::Android) return;
    if (const auto* menus = Instance::Find<Velkor::UI::MenuManager>(); menus && menus->HasMenuShowed())
        return;
    Transform* column = transform();
    // Nine is the last single digit: index 8 asks for "9", index 9 would ask for "10".
    for (int i = 0; i < column->childCount() && i < 9; ++i)
        if (Input::GetKeyDown(KeyOf(i)))
            if (auto* button = column->GetChild(i)->gameObject()->GetComponent<ui::Button>();
                button && column->GetChild(i)->gameObject()->activeInHierarchy()) {
                button->Press();
                return;
            }
}

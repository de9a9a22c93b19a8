#pragma once
// Helpers that make user-interface nodes the way scene and template builders need them: a
// named object with its RectTransform right after the Transform, and the usual widgets.
// Sizes are in canvas units; nodes are anchored at the parent's centre unless noted.
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine::ui {

RectTransform* CreateNode(std::string name, Transform* parent, Vector2 size = {100.f, 100.f});
inline RectTransform* CreateNode(std::string name, Component* parent, Vector2 size = {100.f, 100.f}) {
    return CreateNode(std::move(name), parent ? parent->transform() : nullptr, size);
}
// A root canvas (a scene root unless given a parent).
Canvas* CreateCanvas(std::string name = "Canvas", Transform* parent = nullptr);
Image* CreateImage(std::string name, Component* parent, Vector2 size, Color color = Color::white(),
                   std::string sprite = {});
Text* CreateText(std::string name, Component* parent, std::string text, int fontSize = 14,
                 Vector2 size = {160.f, 30.f});
// An image with a button; its child 0 is a "Text" label stretched over it.
Button* CreateButton(std::string name, Component* parent, std::string label, Vector2 size = {160.f, 40.f});

} // namespace engine::ui

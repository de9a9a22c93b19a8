#pragma once
// Reaching the parts of a template's slot by child index, as the screens do: a missing part
// reads as null and setting on it does nothing.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <initializer_list>
#include <string>

namespace Rivadan::UI::Slots {

inline engine::GameObject* child(engine::GameObject* g, std::initializer_list<int> path) {
    engine::Transform* t = g ? g->transform() : nullptr;
    for (int i : path) {
        if (!t || i >= t->childCount()) return nullptr;
        t = t->GetChild(i);
    }
    return t ? t->gameObject() : nullptr;
}
inline void setText(engine::GameObject* g, const std::string& text) {
    if (auto* t = g ? g->GetComponent<engine::ui::Text>() : nullptr) t->text = text;
}
inline void setSprite(engine::GameObject* g, const std::string& sprite) {
    if (auto* i = g ? g->GetComponent<engine::ui::Image>() : nullptr) i->sprite = sprite;
}
inline engine::ui::Button* buttonAt(engine::GameObject* g) {
    return g ? g->GetComponent<engine::ui::Button>() : nullptr;
}

} // namespace Rivadan::UI::Slots

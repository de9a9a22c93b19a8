#pragma once
// Reaching the parts of a template's slot by child index, as the screens do: a missing part
// reads as null and setting on it (or showing it) does nothing. The menus that hold transforms
// reach one level down with child(t, i).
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
inline void show(engine::GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}
inline void show(const engine::Handle<engine::GameObject>& g, bool shown) {
    show(g.Get(), shown);
}

inline engine::Transform* child(engine::Transform* t, int i) {
    return t && i >= 0 && i < t->childCount() ? t->GetChild(i) : nullptr;
}
inline void show(engine::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}
inline void setText(engine::Transform* t, const std::string& text) {
    setText(t ? t->gameObject() : nullptr, text);
}
inline void setSprite(engine::Transform* t, const std::string& sprite) {
    setSprite(t ? t->gameObject() : nullptr, sprite);
}
inline engine::ui::Button* buttonAt(engine::Transform* t) {
    return buttonAt(t ? t->gameObject() : nullptr);
}

} // namespace Rivadan::UI::Slots

/*
 * Builds UI objects in layers: CreateNode makes the object and its RectTransform, and the other
 * helpers add one widget on top of that and fill in its fields. CreateButton combines CreateImage
 * and CreateText, so a change to either also changes buttons.
 */
#include "engine/ui/UiFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine::ui {

RectTransform* CreateNode(std::string name, Transform* parent, Vector2 size) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    // Added before the callers add their widget, so the RectTransform precedes the Canvas, Image
    // or Text in the object's component order.
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

Canvas* CreateCanvas(std::string name, Transform* parent) {
    RectTransform* rt = CreateNode(std::move(name), parent);
    return rt->gameObject()->AddComponent<Canvas>();
}

Image* CreateImage(std::string name, Component* parent, Vector2 size, Color color, std::string sprite) {
    RectTransform* rt = CreateNode(std::move(name), parent, size);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
}

Text* CreateText(std::string name, Component* parent, std::string text, int fontSize, Vector2 size) {
    RectTransform* rt = CreateNode(std::move(name), parent, size);
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    return label;
}

Button* CreateButton(std::string name, Component* parent, std::string label, Vector2 size) {
    Image* image = CreateImage(std::move(name), parent, size);
    auto* button = image->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    // Parented to the image's new object, which has no other children yet; this is what makes the
    // label child 0.
    Text* text = CreateText("Text", image, std::move(label));
    text->rectTransform()->Stretch();
    text->alignment = TextAnchor::MiddleCenter;
    return button;
}

} // namespace engine::ui

/*
 * Builds the four popup variants and, for each, an index map of where its nodes lie. Both sides
 * start from shapeOf, which turns a popup type into a root name and two switches, icon and
 * buttons. buildPopup creates the nodes and stores them in GamePopup's fields; PopupIndexMap
 * follows the same switches to work out the child numbers. The two must change together, because a
 * node added, dropped or moved in one shifts the paths that follow it.
 */
#include "content/ui/PopupTemplates.h"

#include "Scripts/Gameplay/GamePopup.h"
#include "Scripts/Gameplay/TweenRestart.h"
#include "content/ui/OpeningAnimation.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"

#include <string>

namespace content {

namespace {

using Velkor::UI::PopupMenuType;
using namespace engine::ui;

struct Shape {
    const char* name;
    bool icon;
    bool buttons;
};

// IconButton leaves the switch by its break and takes the last return, so a value that matches no
// case also gets the fullest shape, with icon and buttons.
Shape shapeOf(PopupMenuType type) {
    switch (type) {
    case PopupMenuType::Text:
        return {"Popup_TextOnly", false, false};
    case PopupMenuType::TextButton:
        return {"Popup_TextOnly_Button", false, true};
    case PopupMenuType::Icon:
        return {"Popup_Icon", true, false};
    case PopupMenuType::IconButton:
        break;
    }
    return {"Popup_Icon_Button", true, true};
}

Button* labelledButton(const char* name, engine::Component* parent, const char* label, engine::Vector2 size,
                       engine::Color color) {
    Button* button = CreateButton(name, parent, label, size);
    button->GetComponent<Image>()->color = color;
    // The label is child 0 of the button CreateButton makes; the index map counts on the same
    // place for "Text".
    Text* text = button->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    text->fontSize = 20;
    text->raycastTarget = false;
    return button;
}

engine::GameObject* buildPopup(const Shape& shape, engine::Transform* parent) {
    Image* root = CreateImage(shape.name, parent, {}, engine::Color(0, 0, 0, 0.5f));
    root->rectTransform()->Stretch();
    auto* popup = root->gameObject()->AddComponent<Rivadan::Gameplay::GamePopup>();

    Image* window = CreateImage("Window", root, {640, 380}, engine::Color(0.96f, 0.93f, 0.85f, 1));

    Text* title = CreateText("Title", window, "", 26, {580, 44});
    title->rectTransform()->SetAnchoredPosition({0, 150});
    title->alignment = TextAnchor::MiddleCenter;
    title->color = engine::Color(0.2f, 0.15f, 0.1f, 1);
    title->raycastTarget = false;
    popup->TitleText = title;

    // Height of the info text's centre. Without an icon the text is 150 high around 10, from 85
    // down to -65. With one, the icon covers 118 to 22, so the text shrinks to 70 around -35 and
    // runs from 0 to -70, still above the button row, whose top is at -113.
    float infoY = 10;
    if (shape.icon) {
        Image* icon = CreateImage("Icon", window, {96, 96});
        icon->rectTransform()->SetAnchoredPosition({0, 70});
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        popup->Icon = icon;
        infoY = -35;
    }

    Text* info = CreateText("Info", window, "", 18, {560, shape.icon ? 70.f : 150.f});
    info->rectTransform()->SetAnchoredPosition({0, infoY});
    info->alignment = TextAnchor::MiddleCenter;
    info->color = engine::Color(0.25f, 0.2f, 0.15f, 1);
    info->raycastTarget = false;
    popup->InfoText = info;

    if (shape.buttons) {
        RectTransform* row = CreateNode("Buttons", window, {400, 54});
        row->SetAnchoredPosition({0, -140});
        auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->spacing = 24;
        layout->childAlignment = TextAnchor::MiddleCenter;
        popup->Button1 = labelledButton("Button1", row, "OK", {180, 54}, widgets::Go);
        popup->Button2 =
            labelledButton("Button2", row, "Cancel", {180, 54}, engine::Color(0.85f, 0.35f, 0.3f, 1));
    }

    // Half the window is 320 by 190 and half the button 24, so a centre at 292, 166 ends 4 short
    // of the right edge and level with the top.
    Button* close = labelledButton("Close", window, "X", {48, 48}, engine::Color(0.85f, 0.35f, 0.3f, 1));
    // In the window's corner, wholly inside it.
    close->rectTransform()->SetAnchoredPosition({292, 166});
    popup->CloseButton = close;
    // A popup has no Menu: its own TweenRestart opens the window each time one is made.
    AddOpeningAnimation(window);
    root->gameObject()->AddComponent<TweenRestart>();
    return root->gameObject();
}

} // namespace

engine::Template PopupTemplate(PopupMenuType type) {
    const Shape shape = shapeOf(type);
    // The shape is captured by value because the template builds popups after this function has
    // returned; its name points at a string literal, which outlives both.
    return {shape.name, [shape](engine::Transform* parent) { return buildPopup(shape, parent); }};
}

IndexMap PopupIndexMap(PopupMenuType type) {
    const Shape shape = shapeOf(type);
    IndexMap map{shape.name, {}};
    map.Add<PopupMenu>("", shape.name).Add<Image>("0", "Window").Add<Text>("0/0", "Title");
    // Title holds 0/0, so counting goes on from 1 and a part that is left out uses up no number.
    // Popup_TextOnly_Button gives Info 0/1, Buttons 0/2 and Close 0/3.
    int next = 1;
    if (shape.icon) map.Add<Image>("0/" + std::to_string(next++), "Icon");
    map.Add<Text>("0/" + std::to_string(next++), "Info");
    if (shape.buttons) {
        const std::string row = "0/" + std::to_string(next++);
        map.Add<HorizontalLayoutGroup>(row, "Buttons")
            .Add<Button>(row + "/0", "Button1")
            .Add<Text>(row + "/0/0", "Text")
            .Add<Button>(row + "/1", "Button2")
            .Add<Text>(row + "/1/0", "Text");
    }
    const std::string close = "0/" + std::to_string(next);
    map.Add<Button>(close, "Close").Add<Text>(close + "/0", "Text");
    return map;
}

} // namespace content

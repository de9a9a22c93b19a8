/*
 * Builds the missions screen: a window with three tabs, one scrolling list for each, and the slot
 * template those lists take. BuildMissionScreen creates the MissionMenu first and then fills in
 * its slot, panels and list transforms as the nodes are made. MissionSlotTemplate and
 * MissionSlotIndexMap describe the same tree, one by creating it and the other by child index, so
 * a change to the order of creation in the first must be matched in the second.
 */
#include "content/ui/MissionScreen.h"

#include "Scripts/UI/MissionMenu.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"

namespace content {

using namespace engine::ui;
using namespace content::widgets;
using engine::Color;

// The icon, title and claim boxes are anchored to the top edge at y -110, half of the 220
// collapsed height, so they stay in the same row if the slot is made taller.
engine::Template MissionSlotTemplate() {
    return {"MissionSlot", [](engine::Transform* parent) {
                Image* cell = CreateImage("MissionSlot", parent, {800, MissionMenu::CollapsedHeight}, Cell);
                auto* button = cell->gameObject()->AddComponent<Button>();
                // The slot's own image is the button's graphic, so the whole cell takes the press.
                button->targetGraphic = cell;
                RectTransform* iconBox = CreateNode("IconBox", cell, {120, 120});
                iconBox->SetAnchors({0, 1}, {0, 1});
                iconBox->SetAnchoredPosition({80, -110});
                Image* icon = CreateImage("Icon", iconBox, {110, 110});
                icon->preserveAspect = true;
                icon->raycastTarget = false;
                RectTransform* titleBox = CreateNode("TitleBox", cell, {440, 60});
                titleBox->SetAnchors({0, 1}, {0, 1});
                titleBox->SetAnchoredPosition({380, -110});
                Text* title = Label("Title", titleBox, "", 24, {440, 60}, {0, 0});
                title->alignment = TextAnchor::MiddleLeft;
                RectTransform* claimBox = CreateNode("ClaimBox", cell, {160, 60});
                claimBox->SetAnchors({1, 1}, {1, 1});
                claimBox->SetAnchoredPosition({-100, -110});
                PlainButton("Claim", claimBox, "Klaim", {150, 56}, {0, 0}, Go);
                Text* description = Label("Description", cell, "", 20, {760, 90}, {0, 0});
                // Anchor and pivot both sit on the bottom edge, so the text keeps 12 units above
                // it whatever the slot's height.
                description->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
                description->rectTransform()->SetPivot({0.5f, 0});
                description->rectTransform()->SetAnchoredPosition({0, 12});
                description->alignment = TextAnchor::UpperLeft;
                return cell->gameObject();
            }};
}

// Paths are child indexes in order of creation: "2/0" is ClaimBox, the third child, then the Claim
// button in it.
IndexMap MissionSlotIndexMap() {
    IndexMap map{"MissionSlot", {}};
    map.Add<Button>("", "MissionSlot")
        .Add<Image>("0/0", "Icon")
        .Add<Text>("1/0", "Title")
        .Add<Button>("2/0", "Claim")
        .Add<Text>("3", "Description");
    return map;
}

MissionMenu* BuildMissionScreen(engine::Transform* menus) {
    auto* missions = AddScreen<MissionMenu>(menus, "Missions");
    missions->MissionSlot = MissionSlotTemplate();

    RectTransform* menuRoot = MenuRoot("MissionMenu", missions);
    Image* window = Window(menuRoot, "Misi", {880, 620}, missions);
    Tabs(window, missions, {"Semua", "Utama", "Sampingan"}, 220);

    // Makes one tab's panel, adds it to Panels and returns the list inside. The call order fixes
    // both the index in Panels and the child index under the window.
    auto panel = [&](const char* name) {
        RectTransform* p = CreateNode(name, window, {840, 460});
        p->SetAnchoredPosition({0, -60});
        missions->Panels.emplace_back(p->gameObject());
        Image* scroll = CreateImage("Scroll", p, {840, 460}, Color(0.9f, 0.86f, 0.76f, 1));
        // The list can grow past the 460 high view, so the part outside is clipped here.
        scroll->gameObject()->AddComponent<RectMask2D>();
        auto* scrollRect = scroll->gameObject()->AddComponent<ScrollRect>();
        scrollRect->horizontal = false;
        RectTransform* list = CreateNode("List", scroll, {820, 460});
        // Held by its top edge, the list grows downwards as the fitter raises its height to that
        // of its slots.
        list->SetAnchors({0.5f, 1}, {0.5f, 1});
        list->SetPivot({0.5f, 1});
        list->SetAnchoredPosition({0, -8});
        auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->spacing = 10;
        column->childAlignment = TextAnchor::UpperCenter;
        auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
        fitter->verticalFit = FitMode::PreferredSize;
        scrollRect->content = list;
        return list->transform();
    };
    // Same order as the tab labels: Semua, Utama, Sampingan.
    missions->AllMissionList = panel("AllPanel");
    missions->MainMissionList = panel("MainPanel");
    missions->SideMissionList = panel("SidePanel");
    for (auto& p : missions->Panels)
        p->SetActive(false);

    // Comes last, when the menu's slot, panels and lists are set.
    HandOver(missions, menuRoot);
    return missions;
}

} // namespace content

/*
 * Builds the dialogue panel and registers it with the scene's menu manager. The template creates a
 * root with the `DialogueMenu`, and below it a panel with the speech box, a full-screen skip
 * button and a column of option buttons, then hands these parts to the menu's fields. The index
 * map names the same tree by child position, so the order of creation and the map must agree.
 */
#include "content/ui/DialoguePanel.h"

#include "Scripts/Gameplay/DialogueMenu.h"
#include "Scripts/Gameplay/GameMenuManager.h"
#include "content/ui/SceneUi.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"

namespace content {

using namespace engine::ui;
using Rivadan::Gameplay::DialogueMenu;

engine::Template DialoguePanelTemplate() {
    return {"Dialogue", [](engine::Transform* parent) {
                RectTransform* root = CreateNode("Dialogue", parent);
                root->Stretch();
                auto* menu = root->gameObject()->AddComponent<DialogueMenu>();

                RectTransform* panel = CreateNode("DialoguePanel", root);
                panel->Stretch();

                Image* box = CreateImage("Box", panel, {840, 190}, engine::Color(0.08f, 0.1f, 0.14f, 0.88f));
                // The box and its texts ignore the pointer, so a click on them counts as a click
                // on the skip area.
                box->raycastTarget = false;
                // Anchor and pivot are both at the bottom centre, so the 24 below is the gap to
                // the screen's edge and the box ends at 24 + 190 = 214.
                box->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
                box->rectTransform()->SetPivot({0.5f, 0});
                box->rectTransform()->SetAnchoredPosition({0, 24});
                Text* name = CreateText("Name", box, "", 24, {790, 32});
                name->raycastTarget = false;
                name->richText = false;
                name->fontStyle = FontStyle::Bold;
                // Measured from the box's centre, the name covers 50 to 82 and the text below it
                // -78 to 42, leaving 8 between them.
                name->rectTransform()->SetAnchoredPosition({0, 66});
                Text* text = CreateText("Text", box, "", 20, {790, 120});
                text->raycastTarget = false;
                text->richText = false;
                text->rectTransform()->SetAnchoredPosition({0, -18});

                // Fully transparent, but the button still needs a graphic to receive clicks. It is
                // created before the options so that they lie over it and get their clicks first.
                Image* skip = CreateImage("SkipArea", panel, {}, engine::Color(0, 0, 0, 0));
                skip->rectTransform()->Stretch();
                auto* skipButton = skip->gameObject()->AddComponent<Button>();
                skipButton->targetGraphic = skip;
                // The listener holds a handle, so a click after the menu is destroyed is ignored.
                engine::Handle<DialogueMenu> owner(menu);
                skipButton->onClick.AddPersistentListener(menu, [owner] {
                    if (owner) owner->DoSkip();
                });

                // Each slot is reckoned as a button of 44 plus a spacing of 8, so four need 4 * 52
                // = 208.
                RectTransform* options = CreateNode("Options", panel, {420, 4 * 52.f});
                options->SetAnchors({0.5f, 0}, {0.5f, 0});
                options->SetPivot({0.5f, 0});
                // The column starts at 230, 16 above the box's top at 214. Being 420 wide and
                // centred at 210, it ends at 420, in line with the box's right edge.
                options->SetAnchoredPosition({210, 230});
                auto* column = options->gameObject()->AddComponent<VerticalLayoutGroup>();
                column->spacing = 8;
                // Buttons gather at the bottom of the column, so a short list stays next to the
                // box: two options take the lowest 2 * 44 + 8 = 96.
                column->childAlignment = TextAnchor::LowerCenter;
                // A fixed set of buttons is made up front and left inactive, so a conversation
                // reuses them and an unused one takes no place in the column.
                for (int i = 0; i < DialogueMenu::OPTION_SLOTS; ++i) {
                    Button* option = CreateButton("Option" + std::to_string(i), options, "", {420, 44});
                    option->GetComponent<Image>()->color = engine::Color(0.16f, 0.42f, 0.5f, 0.95f);
                    // The label is the button's first child, the same child the index map lists as
                    // "Text".
                    if (auto* label = option->transform()->GetChild(0)->gameObject()->GetComponent<Text>()) {
                        label->richText = false;
                        label->fontSize = 20;
                        label->color = engine::Color::white();
                    }
                    option->gameObject()->SetActive(false);
                }

                menu->DialoguePanel = panel->gameObject();
                menu->DialogueSkipPanel = skip->gameObject();
                menu->DialogueNPCNameText = name;
                menu->DialogueText = text;
                menu->DialogueOptionsContainer = options->transform();
                menu->TalkerColors = {{"PLAYER", engine::Color(0.55f, 0.85f, 1.f, 1)}};
                menu->DefaultTalkerColor = engine::Color(1.f, 0.85f, 0.4f, 1);
                panel->gameObject()->SetActive(false);
                return root->gameObject();
            }};
}

IndexMap DialoguePanelIndexMap() {
    IndexMap map{"Dialogue", {}};
    map.Add<Velkor::Gameplay::Dialogue::DialogueManager>("", "Dialogue")
        .Add("0", "DialoguePanel")
        .Add<Image>("0/0", "Box")
        .Add<Text>("0/0/0", "Name")
        .Add<Text>("0/0/1", "Text")
        .Add<Button>("0/1", "SkipArea")
        .Add<VerticalLayoutGroup>("0/2", "Options");
    // The last slot, i = 3, gets the path "0/2/3" and its label "0/2/3/0".
    for (int i = 0; i < DialogueMenu::OPTION_SLOTS; ++i) {
        const std::string path = "0/2/" + std::to_string(i);
        map.Add<Button>(path, "Option" + std::to_string(i)).Add<Text>(path + "/0", "Text");
    }
    return map;
}

void BuildDialoguePanel(const SceneUi& ui) {
    // Both are needed: a parent to build under and a manager to list the menu with. Without either
    // one, nothing is created.
    if (!ui.menus || !ui.menuManager) return;
    engine::GameObject* panel = engine::Instantiate(DialoguePanelTemplate(), ui.menus);
    if (auto* menu = panel ? panel->GetComponent<DialogueMenu>() : nullptr)
        ui.menuManager->Menus.push_back(menu);
}

} // namespace content

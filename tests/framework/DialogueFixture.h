/*
 * Builds a dialogue panel under the menu canvas, wires it to a manager component and offers
 * helpers to add nodes, read option slots and step frames. The constructor creates all scene
 * objects in one Build call, then puts the manager in the menu list and prepares a conversation
 * with two talkers and no nodes. Tests fill that shared conversation, show it under one of two key
 * objects and step the driver until options are offered or the conversation is gone.
 */
#pragma once
// A menu fixture with a dialogue panel wired the way the game's template wires it:
//   Dialogue (manager) / DialoguePanel / Name, Text, Skip (button), Options / Option0..3 / Text
#include "DialogueLogLines.h"
#include "MenuFixture.h"
#include "engine/core/Transcript.h"
#include "framework/dialogue/DialogueManager.h"

namespace frameworktest {

class TestDialogueManager : public Velkor::Gameplay::Dialogue::DialogueManager {
    ENGINE_TYPE(TestDialogueManager)
};

class DialogueFixture : public MenuFixture {
protected:
    using Conversation = Velkor::Gameplay::Dialogue::Conversation;
    using Dialogue = Velkor::Gameplay::Dialogue::Dialogue;
    using DialogueChoice = Velkor::Gameplay::Dialogue::DialogueChoice;
    using ShowInfoPtr = Velkor::Gameplay::Dialogue::ShowInfoPtr;

    DialogueFixture() {
        d.Build([this] {
            auto* root = engine::ui::CreateNode("Dialogue", menus);
            root->Stretch();
            dm = root->gameObject()->AddComponent<TestDialogueManager>();
            auto* panel = engine::ui::CreateNode("DialoguePanel", root);
            panel->Stretch();
            name = engine::ui::CreateText("Name", panel, "", 20, {600, 30});
            name->richText = false;
            text = engine::ui::CreateText("Text", panel, "", 20, {600, 100});
            text->richText = false;
            auto* skip = engine::ui::CreateImage("Skip", panel, {}, engine::Color(0, 0, 0, 0));
            skip->rectTransform()->Stretch();
            auto* skipButton = skip->gameObject()->AddComponent<engine::ui::Button>();
            engine::Handle<TestDialogueManager> owner(dm);
            skipButton->onClick.AddPersistentListener([owner] {
                // An empty handle makes the click do nothing, so the button never calls through a
                // dangling manager pointer.
                if (owner) owner->DoSkip();
            });
            auto* options = engine::ui::CreateNode("Options", panel, {400, 240});
            // Slots sit at y = 90, 30, -30 and -90; at 50 high that leaves a gap of 10 between
            // them. They start inactive.
            for (int i = 0; i < 4; ++i)
                PlacedButton("Option" + std::to_string(i), options, "", {0, 90.f - 60.f * i}, {400, 50})
                    ->gameObject()
                    ->SetActive(false);
            interaction = engine::ui::CreateNode("Interaction", canvas)->gameObject();
            dm->DialoguePanel = panel->gameObject();
            dm->DialogueSkipPanel = skip->gameObject();
            dm->InteractionMenu = interaction;
            dm->DialogueNPCNameText = name;
            dm->DialogueText = text;
            dm->DialogueOptionsContainer = options->transform();
            // "BUDI" has no entry on purpose of contrast: the first talker gets the default red,
            // while "SARI" and the player have their own colours.
            dm->TalkerColors = {{"PLAYER", engine::Color(0, 0, 1, 1)}, {"SARI", engine::Color(0, 1, 0, 1)}};
            dm->DefaultTalkerColor = engine::Color(1, 0, 0, 1);
            dm->PlayerName = "Varad";
            panel->gameObject()->SetActive(false);
            key = engine::GameObject::Create("Villager");
            otherKey = engine::GameObject::Create("Trader");
        });
        manager->Menus.push_back(dm);
        conversation = std::make_shared<Conversation>();
        conversation->Name = "Test";
        conversation->Talkers = {"Budi", "Sari"};
    }

    // The reference points into the vector, so use it before the next Node call, which may
    // reallocate. Assigning the choices replaces the four a fresh node starts with, so leaving
    // them out gives a node without any.
    Dialogue& Node(const std::string& id, const std::string& body, std::vector<DialogueChoice> choices = {}) {
        Dialogue node;
        node.ID = id;
        node.Text = body;
        node.Choices = std::move(choices);
        conversation->Dialogues.push_back(node);
        return conversation->Dialogues.back();
    }
    bool PanelOpen() const { return dm->DialoguePanel->activeSelf() && dm->HasConversation(); }
    bool OptionsShown() const { return dm->DialogueOptionsContainer->gameObject()->activeSelf(); }
    engine::GameObject* Slot(int i) const { return dm->OptionSlot(i); }
    std::string SlotText(int i) const { return ui.TextOf(engine::UiDriver::PathOf(Slot(i))); }
    // Reads each slot's own flag, not its parent's, so slots already laid out are reported while
    // the options container is still hidden.
    std::vector<int> ShownSlots() const {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i)
            if (Slot(i)->activeSelf()) out.push_back(i);
        return out;
    }
    bool Press(int slot) { return Slot(slot)->GetComponent<engine::ui::Button>()->Press(); }
    // Steps one frame (a node shows one frame after its show call), then until the options are
    // offered or the conversation has closed.
    void RunNode(int maxFrames = 20000) {
        // HasConversation is still false right after a show call, so without this frame the wait
        // below would end at once.
        d.Frame();
        d.Until([&] { return OptionsShown() || !dm->HasConversation(); }, maxFrames);
    }
    // Counts matching lines, not matches, and by substring: "dialogue-node Test a" would also
    // count a node whose ID merely begins with "a".
    int Count(const std::string& fragment) {
        int n = 0;
        for (const auto& l : d.transcript())
            if (l.find(fragment) != std::string::npos) ++n;
        return n;
    }

    // As a member it is built before the constructor body runs, so lines logged during the scene
    // build are collected too.
    DialogueLogLines log;
    TestDialogueManager* dm = nullptr;
    engine::ui::Text* name = nullptr;
    engine::ui::Text* text = nullptr;
    engine::GameObject* interaction = nullptr;
    engine::GameObject* key = nullptr;
    engine::GameObject* otherKey = nullptr;
    std::shared_ptr<Conversation> conversation;
};

} // namespace frameworktest

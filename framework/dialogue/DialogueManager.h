#pragma once
// The scene's dialogue panel: shows a conversation one node at a time, types each paragraph
// letter by letter, then offers the node's choices or closes the conversation. It is a screen
// of the menu system, so the player's controls are off while the panel is open.
//
// Mark-up of a node's text:
//   [NPC] [NPC1] [1] [player] [NPC,NPC1] [ALL] [ALLNPC]   who speaks the following paragraph
//   {Wave,Nod}                                            animation names (the first mark counts)
//   @Tree                                                 look-at target (the first mark counts;
//                                                         "PLAYER" without one)
//   <PLAYER_NAME> <Price>                                 filled in from the show record's tags;
//                                                         an unknown tag shows its bare name
// A text without talker marks is split at empty lines, paragraph d spoken by talker d.
// Text before the first talker mark belongs to the first talker; a mark followed by no text
// says nothing. An unknown talker ID or a talker number past the list shows the first talker.
//
// Tags are filled in after the marks are read, in one pass, so a tag's value (the player's
// nickname, a price) is shown as written and never becomes mark-up. The text elements show
// plain text (no rich-text tags) for the same reason.
//
// Timing per paragraph: 0.6 s pause when the talker ID changes (always before the second
// paragraph), 0.05 s, then 0.015 s per 16-bit text unit; a skip shows the rest at once from
// the first blank on; then a hold of clamp(units / 50, 10, 20) s that a skip ends. After the
// last paragraph 0.5 s before the choices appear, or 1 s before the conversation closes.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "framework/dialogue/ConversationShowInfo.h"
#include "framework/schedule/Cycle.h"
#include "framework/ui/MenuController.h"
#include "framework/ui/MenuManager.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Regex;
}

namespace Velkor::Gameplay::Dialogue {

// Who started the conversation shown; callers pass themselves. Only that caller can End it.
struct DialogueKey {
    engine::ObjectId id;
    DialogueKey() = default;
    DialogueKey(const engine::Object* owner) : id(owner ? owner->Id() : engine::ObjectId{}) {}
    explicit DialogueKey(engine::ObjectId value) : id(value) {}
    bool empty() const { return !id; }
    bool operator==(const DialogueKey&) const = default;
};

class DialogueManager : public Velkor::UI::MenuController {
    ENGINE_TYPE(DialogueManager)

public:
    static constexpr int OPTION_SLOTS = 4;
    static constexpr const char* PLAYER_NAME = "PLAYER_NAME";

    struct NamedTalkerColor {
        std::string TalkerName; // upper case
        engine::Color TalkerColor = engine::Color::white();
    };
    // One talker piece of a marked-up text.
    struct DialogueTalker {
        std::string TalkerName;
        std::string Dialogue;
        std::string Anim;
        std::string Lookat = "PLAYER";
        bool IsPlayer = false;
    };
    // One paragraph of the node being shown.
    struct Paragraph {
        std::string Text;
        std::string Name;
        std::string TalkerID;
        std::string Anim;
        std::string Lookat = "PLAYER";
        bool IsPlayer = false;
        bool operator==(const Paragraph&) const = default;
    };

    ~DialogueManager() override = 0;

    // Editor data.
    engine::Handle<engine::GameObject> DialoguePanel;
    engine::Handle<engine::GameObject> DialogueSkipPanel;
    engine::Handle<engine::GameObject> InteractionMenu;
    engine::Handle<engine::ui::Text> DialogueNPCNameText;
    engine::Handle<engine::ui::Text> DialogueText;
    engine::Handle<engine::Transform> DialogueOptionsContainer;
    std::vector<NamedTalkerColor> TalkerColors;
    engine::Color DefaultTalkerColor = engine::Color::white();

    bool DialoguePanelVisible = false;
    Cycle DialogueShowCycle;
    Cycle ConversationShowCycle;
    std::map<std::string, std::string> TextTags;
    engine::Event<const std::string&> OnPlayerAnimation;
    DialogueKey lastDialogueShowKey;
    std::string CurrentAnimatedText;
    bool Skipping = false;
    bool lastInteractionMenuVisible = false;
    engine::Handle<Velkor::UI::MenuManager> menuManager;
    std::string PlayerName;

    // The mark-up patterns, compiled once for the run.
    static const engine::Regex& TextTagCheck();
    static const engine::Regex& TextTalkerCheck();
    static const engine::Regex& TextAnimCheck();
    static const engine::Regex& TextLookatCheck();

    void Awake() override;
    void Start() override;

    // Show calls hand back the show record; it is never null. When the node cannot be shown
    // the record is inert (logged) and any open conversation is ended.
    ShowInfoPtr Show(DialogueKey key, std::shared_ptr<Conversation> conversation);
    ShowInfoPtr Show(DialogueKey key, std::shared_ptr<Conversation> conversation,
                     const DialogueValues& Conditions);
    ShowInfoPtr Show(DialogueKey key, std::shared_ptr<Conversation> conversation,
                     const std::string& DialogueID);
    // A conversation asset (shared, read-only): the show works on a copy of it.
    ShowInfoPtr Show(DialogueKey key, const Conversation* conversation);
    ShowInfoPtr Show(DialogueKey key, const Conversation* conversation, const std::string& DialogueID);
    // Continues a conversation with another node (a choice was picked).
    ShowInfoPtr Show(DialogueKey key, ShowInfoPtr showInfo, const std::string& DialogueID);
    ShowInfoPtr ForceShow(DialogueKey key, std::shared_ptr<Conversation> conversation);
    ShowInfoPtr ForceShow(DialogueKey key, std::shared_ptr<Conversation> conversation,
                          const std::string& DialogueID);
    ShowInfoPtr ForceShow(DialogueKey key, std::shared_ptr<Conversation> conversation,
                          const DialogueValues& Conditions);

    // Closes the panel when a conversation is open and `key` started it. Stops the node's
    // animation, so an ended conversation raises nothing more.
    void End(DialogueKey key);
    void ForceEnd();
    void DoSkip();
    bool HasConversation() const { return DialoguePanelVisible; }

    void
    ShowDialogue(DialogueKey dialoguekey, const Dialogue& dialogueInfo, ShowInfoPtr showInfo,
                 const std::vector<std::pair<std::string, ConversationShowInfo::Option>>* AdditionalChoices);

    engine::Color TalkerColor(const std::string& talker) const;

    // Any way of closing the screen ends the conversation.
    void Close() override;
    engine::GameObject* MenuObject() const override { return DialoguePanel.Get(); }

    // The mark-up, usable without a scene.
    static bool CheckTalker(std::string_view dialogue, std::vector<DialogueTalker>& TalkerDialogue);
    static std::string ReplaceTags(std::string_view text, const std::map<std::string, std::string>& tags);
    static std::string DisplayName(const std::string& talkerID, const std::vector<std::string>& talkers,
                                   const std::map<std::string, std::string>& tags);
    static std::vector<Paragraph> LayoutParagraphs(std::string_view text,
                                                   const std::vector<std::string>& talkers,
                                                   const std::map<std::string, std::string>& tags);
    // Length in 16-bit text units (a character beyond U+FFFF counts two).
    static std::size_t TextUnits(std::string_view text);
    static float HoldSeconds(std::size_t units);

    // The node being shown: its paragraphs, and the option slots in use (text per slot, empty
    // for a hidden slot).
    const std::vector<Paragraph>& Paragraphs() const { return paragraphs_; }
    const ShowInfoPtr& CurrentShow() const { return currentShow_; }
    engine::GameObject* OptionSlot(int index) const;

private:
    engine::Routine IShowNext(DialogueKey key, ShowInfoPtr showInfo, std::string dialogueID, bool firstNode);
    engine::Routine IAnimateDialogue(Dialogue node, ShowInfoPtr showInfo, bool validChoices, unsigned run);
    void attachManagerListeners(const ShowInfoPtr& showInfo, DialogueKey key);
    void setName(const Paragraph& p);
    void setText(const std::string& text);
    void setOptionsVisible(bool visible);
    void writeOffered();

    std::vector<Paragraph> paragraphs_;
    ShowInfoPtr currentShow_;
    std::vector<std::string> offered_; // per slot, "" when hidden
    unsigned run_ = 0;                 // bumped whenever the node animation must stop
};

} // namespace Velkor::Gameplay::Dialogue

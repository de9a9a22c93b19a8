/*
 * Runs conversations on screen, from choosing a node to typing its text and offering choices or
 * closing. A Show call checks the node, attaches the manager's listeners to the shared record and
 * starts IShowNext, which a frame later calls ShowDialogue; that fills the option slots and starts
 * IAnimateDialogue. A clicked choice raises NextDialogueCallbacks, whose listener calls Show with
 * the same record, while a node without choices raises ClosedCallbacks, which leads to End.
 * lastDialogueShowKey decides which End call counts, and run_ changes with each node and ending so
 * an older animation can tell it was replaced.
 */
#include "framework/dialogue/DialogueManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Regex.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "framework/core/TimerTolerance.h"
#include "framework/instance/Instance.h"
#include "framework/schedule/CycleExtension.h"

namespace Velkor::Gameplay::Dialogue {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Changes ASCII letters only, which leaves the bytes of longer UTF-8 characters intact.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b]))
        ++b;
    while (e > b && blank(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

// Keeps empty parts and returns at least one: an empty text gives one empty part. IAnimateDialogue
// relies on that when it picks an animation by index.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            parts.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

// Empty names at the front add no separator, so an unset player name followed by Ann gives just
// "Ann".
std::string join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ",  ") + n;
    return out;
}

bool readIndex(std::string_view s, std::size_t& out) {
    // At most nine digits, so the largest index is 999999999 and the sum cannot overflow. On
    // failure out may hold the digits read so far.
    if (s.empty() || s.size() > 9) return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

// Bytes of the UTF-8 sequence at i (1 for a stray byte), so typing never splits a character.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text, or one with a wrong continuation byte, counts as
    // a single byte; the result is at least 1, so loops over the text move forward.
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

std::string firstTalker(const std::vector<std::string>& talkers) {
    return talkers.empty() ? std::string() : talkers.front();
}

// One talker ID (not a list) to its display name; anything unknown is the first talker.
std::string resolveOne(const std::string& id, const std::vector<std::string>& talkers,
                       const std::string& player) {
    // The player's ID is accepted in any case, while "NPC" must be in capitals.
    if (lower(id) == "player") return player;
    if (id == "NPC") return firstTalker(talkers);
    std::size_t index = 0;
    // "NPC2" and plain "2" both mean talker 2; "NPCx" leaves no number and falls through to the
    // unknown case.
    if (readIndex(id.rfind("NPC", 0) == 0 ? std::string_view(id).substr(3) : std::string_view(id), index)) {
        if (index < talkers.size()) return talkers[index];
        engine::Log::Warning("Dialogue: talker " + id + " is past the " + std::to_string(talkers.size()) +
                             " talkers of the conversation; the first talker speaks");
        return firstTalker(talkers);
    }
    engine::Log::Warning("Dialogue: unknown talker '" + id + "'; the first talker speaks");
    return firstTalker(talkers);
}

void setActive(const engine::Handle<engine::GameObject>& object, bool value) {
    if (engine::GameObject* g = object.Get()) g->SetActive(value);
}

} // namespace

DialogueManager::~DialogueManager() = default;

const engine::Regex& DialogueManager::TextTagCheck() {
    static const engine::Regex check("<(?<tag>[^>]+)>");
    return check;
}
const engine::Regex& DialogueManager::TextTalkerCheck() {
    static const engine::Regex check("\\[(?<talker>[^]]+)\\]");
    return check;
}
const engine::Regex& DialogueManager::TextAnimCheck() {
    static const engine::Regex check("\\{(?<anim>[^}]+)\\}");
    return check;
}
// Takes one blank after the target along with it, so removing the mark from "Hi @Ann there" leaves
// "Hi there" without a double space.
const engine::Regex& DialogueManager::TextLookatCheck() {
    static const engine::Regex check("@(?<target>[0-9a-zA-Z]+)\\s?");
    return check;
}

// Registered in Awake, while the menu manager is looked up in Start; ShowDialogue and End search
// for it again if the handle is empty by then.
void DialogueManager::Awake() {
    Instance::Set<DialogueManager>(this);
}

void DialogueManager::Start() {
    menuManager = Instance::Find<Velkor::UI::MenuManager>();
}

// ---------------------------------------------------------------- mark-up

std::string DialogueManager::ReplaceTags(std::string_view text,
                                         const std::map<std::string, std::string>& tags) {
    const engine::Regex& check = TextTagCheck();
    return check.Replace(text, [&](const engine::Regex::Match& m) {
        const std::string name(check.Group(m, "tag"));
        auto it = tags.find(name);
        // A tag without a value shows its own name without the brackets, so a missing PLACE reads
        // "PLACE" in the text.
        return it == tags.end() ? name : it->second;
    });
}

// Cuts the text at its talker marks. "Hi [PLAYER]{Wave}Hello @NPC" gives "Hi " for NPC and "Hello
// " for PLAYER with animation Wave and target NPC. Without marks it returns false, and
// LayoutParagraphs splits the text at empty lines instead.
bool DialogueManager::CheckTalker(std::string_view dialogue, std::vector<DialogueTalker>& TalkerDialogue) {
    TalkerDialogue.clear();
    const engine::Regex& talkerCheck = TextTalkerCheck();
    const std::vector<engine::Regex::Match> marks = talkerCheck.Matches(dialogue);
    if (marks.empty()) return false;

    auto addPiece = [&](std::string_view piece, std::string id) {
        DialogueTalker t;
        t.IsPlayer = lower(id) == "player";
        t.TalkerName = std::move(id);
        const engine::Regex& animCheck = TextAnimCheck();
        const engine::Regex& lookCheck = TextLookatCheck();
        engine::Regex::Match m;
        // One animation and one target are kept per piece, read before the marks are taken out of
        // the text below.
        if (animCheck.Find(piece, m)) t.Anim = std::string(animCheck.Group(m, "anim"));
        if (lookCheck.Find(piece, m)) t.Lookat = std::string(lookCheck.Group(m, "target"));
        t.Dialogue = lookCheck.Replace(animCheck.Replace(piece, ""), "");
        TalkerDialogue.push_back(std::move(t));
    };

    // Text before the first mark (other than blank lines) is the first talker's.
    const std::string_view lead = dialogue.substr(0, marks.front().start);
    if (!trim(lead).empty()) addPiece(lead, "NPC");
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const std::size_t from = marks[i].end;
        const std::size_t to = i + 1 < marks.size() ? marks[i + 1].start : dialogue.size();
        // A mark directly followed by another has no text of its own and makes no piece.
        if (to > from)
            addPiece(dialogue.substr(from, to - from), std::string(talkerCheck.Group(marks[i], "talker")));
    }
    return !TalkerDialogue.empty();
}

// Turns a talker ID, which may be a list, into the name to show. With talkers Ann and Bob and the
// player Sam, "NPC1,PLAYER" gives "Bob,  Sam", and "ALL" puts the player first. The player's name
// comes from the tags, so it is empty when that tag is missing.
std::string DialogueManager::DisplayName(const std::string& talkerID, const std::vector<std::string>& talkers,
                                         const std::map<std::string, std::string>& tags) {
    auto it = tags.find(PLAYER_NAME);
    const std::string player = it == tags.end() ? std::string() : it->second;
    if (talkerID == "ALLNPC") return join(talkers);
    if (talkerID == "ALL") {
        std::vector<std::string> all{player};
        all.insert(all.end(), talkers.begin(), talkers.end());
        return join(all);
    }
    if (talkerID.find(',') != std::string::npos) {
        std::vector<std::string> names;
        for (const std::string& part : split(talkerID, ','))
            names.push_back(resolveOne(trim(part), talkers, player));
        return join(names);
    }
    return resolveOne(trim(talkerID), talkers, player);
}

// Gives the paragraphs IAnimateDialogue plays, with tags replaced and names resolved. An empty
// text gives none, and the routine then goes straight to its ending.
std::vector<DialogueManager::Paragraph>
DialogueManager::LayoutParagraphs(std::string_view text, const std::vector<std::string>& talkers,
                                  const std::map<std::string, std::string>& tags) {
    std::vector<Paragraph> out;
    std::vector<DialogueTalker> pieces;
    if (CheckTalker(text, pieces)) {
        for (DialogueTalker& t : pieces) {
            Paragraph p;
            p.Text = ReplaceTags(t.Dialogue, tags);
            p.Name = DisplayName(t.TalkerName, talkers, tags);
            // Moved only after DisplayName has read it on the line before.
            p.TalkerID = std::move(t.TalkerName);
            p.Anim = std::move(t.Anim);
            p.Lookat = std::move(t.Lookat);
            p.IsPlayer = t.IsPlayer;
            out.push_back(std::move(p));
        }
        return out;
    }
    // No talker marks: paragraphs at empty lines, spoken by the talkers in turn.
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find("\n\n", start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) {
            // Counts the paragraphs kept so far, so empty stretches do not use up a turn: with two
            // talkers, paragraphs 0, 1 and 2 go to talkers 0, 1 and 0.
            const std::size_t k = talkers.empty() ? 0 : out.size() % talkers.size();
            Paragraph p;
            p.Text = ReplaceTags(text.substr(start, end - start), tags);
            p.Name = talkers.empty() ? std::string() : talkers[k];
            p.TalkerID = k == 0 ? std::string("NPC") : "NPC" + std::to_string(k);
            out.push_back(std::move(p));
        }
        // At the last paragraph end is the text's size, so start passes it and the loop ends.
        start = end + 2;
    }
    return out;
}

// Counts as UTF-16 does: a four-byte character is two units, any other one. IAnimateDialogue paces
// its typing by the same rule.
std::size_t DialogueManager::TextUnits(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequenceLength(text, i);
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

float DialogueManager::HoldSeconds(std::size_t units) {
    // Up to 500 units hold for 10 seconds, 750 for 15, and 1000 or more for 20.
    return std::clamp(static_cast<float>(units) / 50.f, 10.f, 20.f);
}

// The first matching entry wins. setName passes the name in capitals, so entries must be written
// in capitals to match; the entry "PLAYER" stands for whatever PlayerName holds.
engine::Color DialogueManager::TalkerColor(const std::string& talker) const {
    for (const NamedTalkerColor& c : TalkerColors)
        if (c.TalkerName == talker || (c.TalkerName == "PLAYER" && talker == upper(PlayerName)))
            return c.TalkerColor;
    return DefaultTalkerColor;
}

// ---------------------------------------------------------------- show calls

ShowInfoPtr DialogueManager::Show(DialogueKey key, std::shared_ptr<Conversation> conversation) {
    if (!conversation || conversation->Dialogues.empty()) {
        // The key is recorded first because End acts only on the last key; a panel still open from
        // an earlier conversation is closed this way.
        lastDialogueShowKey = key;
        engine::Log::Warning("DialogueManager: " +
                             (conversation ? "conversation '" + conversation->Label() + "' has no nodes"
                                           : std::string("no conversation given")) +
                             "; nothing is shown");
        End(lastDialogueShowKey);
        return std::make_shared<ConversationShowInfo>();
    }
    return Show(key, conversation, conversation->Dialogues.front().ID);
}

// The values are not used here; conditions reach the choices through AddCondition on the returned
// record.
ShowInfoPtr DialogueManager::Show(DialogueKey key, std::shared_ptr<Conversation> conversation,
                                  const DialogueValues&) {
    return Show(key, std::move(conversation));
}

ShowInfoPtr DialogueManager::Show(DialogueKey key, std::shared_ptr<Conversation> conversation,
                                  const std::string& DialogueID) {
    lastDialogueShowKey = key;
    if (!conversation || !conversation->GetDialogue(DialogueID)) {
        engine::Log::Warning("DialogueManager: conversation '" + (conversation ? conversation->Label() : "") +
                             "' has no node '" + DialogueID + "'; nothing is shown");
        End(lastDialogueShowKey);
        return std::make_shared<ConversationShowInfo>();
    }
    auto info = std::make_shared<ConversationShowInfo>(std::move(conversation));
    attachManagerListeners(info, key);
    // Drops a show that is still waiting for its frame, so of two Show calls in one frame the
    // later one appears.
    ConversationShowCycle.Stop();
    ConversationShowCycle = CycleExtension::StartCycle(this, {IShowNext(key, info, DialogueID, true)});
    return info;
}

// Copies the conversation, so the record owns what it shows and the talker names written by
// GetDialogue do not reach the caller's object.
ShowInfoPtr DialogueManager::Show(DialogueKey key, const Conversation* conversation) {
    return Show(key, conversation ? std::make_shared<Conversation>(*conversation) : nullptr);
}

ShowInfoPtr DialogueManager::Show(DialogueKey key, const Conversation* conversation,
                                  const std::string& DialogueID) {
    return Show(key, conversation ? std::make_shared<Conversation>(*conversation) : nullptr, DialogueID);
}

// Continues a conversation with its own record. An ID that no node has, such as the empty one of a
// choice leading nowhere, ends it.
ShowInfoPtr DialogueManager::Show(DialogueKey key, ShowInfoPtr showInfo, const std::string& DialogueID) {
    if (!showInfo) showInfo = std::make_shared<ConversationShowInfo>();
    if (!showInfo->CurrentConversation || !showInfo->CurrentConversation->GetDialogue(DialogueID)) {
        End(lastDialogueShowKey);
        return showInfo;
    }
    attachManagerListeners(showInfo, key);
    ConversationShowCycle.Stop();
    // The false marks a later node, so the record's extra options are not offered again.
    ConversationShowCycle = CycleExtension::StartCycle(this, {IShowNext(key, showInfo, DialogueID, false)});
    return showInfo;
}

// Closes an open panel at once, with the menu manager told, before the new show starts; plain Show
// leaves the panel up and swaps the node.
ShowInfoPtr DialogueManager::ForceShow(DialogueKey key, std::shared_ptr<Conversation> conversation) {
    End(lastDialogueShowKey);
    return Show(key, std::move(conversation));
}

ShowInfoPtr DialogueManager::ForceShow(DialogueKey key, std::shared_ptr<Conversation> conversation,
                                       const std::string& DialogueID) {
    End(lastDialogueShowKey);
    return Show(key, std::move(conversation), DialogueID);
}

ShowInfoPtr DialogueManager::ForceShow(DialogueKey key, std::shared_ptr<Conversation> conversation,
                                       const DialogueValues& Conditions) {
    End(lastDialogueShowKey);
    return Show(key, std::move(conversation), Conditions);
}

void DialogueManager::attachManagerListeners(const ShowInfoPtr& showInfo, DialogueKey key) {
    // Each following node passes through here with the same record; a second set of listeners
    // would start two shows per choice.
    if (showInfo->managerListeners) return;
    showInfo->managerListeners = true;
    // A record can outlive the manager, so the listeners hold a handle and test it before use.
    engine::Handle<DialogueManager> self(this);
    std::weak_ptr<ConversationShowInfo> weak = showInfo; // the record must not keep itself alive
    showInfo->NextDialogueCallbacks.Add([self, weak, key](const std::string& next) {
        ShowInfoPtr info = weak.lock();
        if (self && info) self->Show(key, info, next);
    });
    showInfo->ClosedCallbacks.Add([self] {
        if (self) self->End(self->lastDialogueShowKey);
    });
}

engine::Routine DialogueManager::IShowNext(DialogueKey key, ShowInfoPtr showInfo, std::string dialogueID,
                                           bool firstNode) {
    // Gives the caller the rest of the frame to add tags, conditions, options and callbacks.
    co_yield nullptr;
    // Looked up again rather than kept across the frame, since the node list may change meanwhile
    // and leave an earlier pointer dangling.
    Dialogue* node = showInfo->CurrentConversation->GetDialogue(dialogueID);
    if (!node) {
        End(lastDialogueShowKey);
        co_return;
    }
    ShowDialogue(key, *node, showInfo, firstNode ? &showInfo->AdditionalOptions : nullptr);
}

// Closes the panel if it is open and the key is the last one shown; otherwise it does nothing, so
// repeated calls are harmless. It does not raise ClosedCallbacks itself: that event comes from
// IAnimateDialogue and leads here.
void DialogueManager::End(DialogueKey key) {
    if (!DialoguePanelVisible || key.empty() || !(key == lastDialogueShowKey)) return;
    // The node's animation stops here, so nothing of this conversation is raised again.
    ++run_;
    // This can be reached from a listener while the animation is in the middle of a step; the step
    // then runs on to its next check of run_ and leaves there.
    DialogueShowCycle.Stop();
    // The step that shows the choices hides the skip panel, so it is turned back on for the next
    // conversation.
    setActive(DialogueSkipPanel, true);
    setActive(DialoguePanel, false);
    setActive(InteractionMenu, true);
    // Cleared before the menu manager is told, so a Close called from there returns at the first
    // test.
    DialoguePanelVisible = false;
    SetActive(false);
    engine::Transcript::Write("dialogue-end");
    Velkor::UI::MenuManager* manager =
        menuManager ? menuManager.Get() : Instance::Find<Velkor::UI::MenuManager>();
    if (manager) manager->OnMenuClosed(this);
}

void DialogueManager::ForceEnd() {
    End(lastDialogueShowKey);
}

void DialogueManager::DoSkip() {
    // Only raises the flag; IAnimateDialogue reads it at its pauses, while typing and during the
    // hold, and clears it.
    Skipping = true;
}

void DialogueManager::Close() {
    ForceEnd();
}

// Null when the container is gone or has fewer children than the index asks for, which callers
// must test.
engine::GameObject* DialogueManager::OptionSlot(int index) const {
    engine::Transform* container = DialogueOptionsContainer.Get();
    if (!container || index < 0 || index >= container->childCount()) return nullptr;
    return container->GetChild(index)->gameObject();
}

// ---------------------------------------------------------------- one node

void DialogueManager::ShowDialogue(
    DialogueKey dialoguekey, const Dialogue& dialogueInfo, ShowInfoPtr showInfo,
    const std::vector<std::pair<std::string, ConversationShowInfo::Option>>* AdditionalChoices) {
    if (!showInfo) return;
    if (engine::GameObject* menu = InteractionMenu.Get()) {
        lastInteractionMenuVisible = menu->activeSelf();
        menu->SetActive(false);
    }
    lastDialogueShowKey = dialoguekey;
    setActive(DialogueSkipPanel, true);
    // Stored in the record, so later nodes keep the same name, and a name the caller supplied goes
    // first. TextTags is a copy: tags added from now on show with the next node.
    if (!showInfo->Tags.count(PLAYER_NAME)) showInfo->Tags[PLAYER_NAME] = PlayerName;
    TextTags = showInfo->Tags;
    ++run_;
    // With run_ already raised, an animation whose own listener led here also stops at its next
    // check.
    DialogueShowCycle.Stop();
    currentShow_ = showInfo;
    // Runs once per opening; between nodes the panel stays up and the menu manager is not told
    // again.
    if (!DialoguePanelVisible) {
        setActive(DialoguePanel, true);
        DialoguePanelVisible = true;
        SetActive(true);
        Velkor::UI::MenuManager* manager =
            menuManager ? menuManager.Get() : Instance::Find<Velkor::UI::MenuManager>();
        if (manager) manager->OnMenuShowed(this);
    }
    engine::Transcript::Write("dialogue-node " +
                              (showInfo->CurrentConversation ? showInfo->CurrentConversation->Label() : "") +
                              " " + dialogueInfo.ID);
    if (auto* name = DialogueNPCNameText.Get()) name->text.clear();
    setText("");

    auto button = [](engine::GameObject* slot) {
        return slot ? slot->GetComponent<engine::ui::Button>() : nullptr;
    };
    auto label = [](engine::GameObject* slot, const std::string& text) {
        engine::Transform* t = slot->transform();
        auto* l =
            t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
        if (l) l->text = text;
    };
    for (int i = 0; i < OPTION_SLOTS; ++i)
        if (engine::GameObject* slot = OptionSlot(i)) {
            // Without this a reused button would still carry the previous node's choice.
            if (auto* b = button(slot)) b->onClick.RemoveAllListeners();
            slot->SetActive(false);
        }
    offered_.assign(OPTION_SLOTS, std::string());
    // Kept apart from offered_, because a choice shown by its condition may have no text and still
    // occupies its slot.
    std::vector<bool> taken(OPTION_SLOTS, false);

    bool validChoices = false;
    const std::size_t count = dialogueInfo.Choices.size();
    if (count > static_cast<std::size_t>(OPTION_SLOTS))
        engine::Log::Warning("DialogueManager: node '" + dialogueInfo.ID + "' has " + std::to_string(count) +
                             " choices; only the first " + std::to_string(OPTION_SLOTS) + " can be offered");
    engine::Handle<DialogueManager> self(this);
    for (int n = 0; n < OPTION_SLOTS && static_cast<std::size_t>(n) < count; ++n) {
        const DialogueChoice& choice = dialogueInfo.Choices[static_cast<std::size_t>(n)];
        // An empty condition is false, so a plain choice shows through its text. Without
        // ShowCondition the text suffices even when the condition is false; with it, the condition
        // alone decides.
        const bool visible = DialogueCondition::IsTrue(choice.ShowConditionID, showInfo->Conditions) ||
                             (!choice.ShowCondition && !choice.Text.empty());
        engine::GameObject* slot = OptionSlot(n);
        if (!visible) continue;
        validChoices = true;
        taken[static_cast<std::size_t>(n)] = true;
        const std::string text = ReplaceTags(choice.Text, TextTags);
        offered_[static_cast<std::size_t>(n)] = text;
        // Without a slot object the choice still counts and keeps its number.
        if (!slot) continue;
        slot->SetActive(true);
        label(slot, text);
        if (auto* b = button(slot)) {
            // Copied for the listener, which runs after this call, when the node reference may no
            // longer hold.
            const std::string next = choice.NextDialogueID;
            b->onClick.AddListener(this, [showInfo, next, n, text] {
                engine::Transcript::Write("dialogue-chose " + std::to_string(n) + " " + text);
                showInfo->NextDialogueCallbacks.Invoke(next);
            });
        }
    }
    if (AdditionalChoices)
        for (const auto& [text, option] : *AdditionalChoices) {
            if (!option.first) continue;
            // Extra options fill the gaps: with choices in slots 0 and 2, the first goes to 1 and
            // the next to 3. Once the slots are full the rest are left out.
            int free = -1;
            for (int i = 0; i < OPTION_SLOTS && free < 0; ++i)
                if (!taken[static_cast<std::size_t>(i)]) free = i;
            if (free < 0) break;
            taken[static_cast<std::size_t>(free)] = true;
            const std::string shown = ReplaceTags(text, TextTags);
            offered_[static_cast<std::size_t>(free)] = shown;
            engine::GameObject* slot = OptionSlot(free);
            if (!slot) continue;
            slot->SetActive(true);
            label(slot, shown);
            if (auto* b = button(slot)) {
                b->onClick.RemoveAllListeners();
                std::function<void()> action = option.second;
                b->onClick.AddListener(this, [action, free, shown] {
                    engine::Transcript::Write("dialogue-chose " + std::to_string(free) + " " + shown);
                    if (action) action();
                });
            }
        }
    // The routine takes its own copy of the node and the current run_, so it depends on neither
    // the caller's reference nor a later node.
    DialogueShowCycle =
        CycleExtension::StartCycle(this, {IAnimateDialogue(dialogueInfo, showInfo, validChoices, run_)});
}

void DialogueManager::setName(const Paragraph& p) {
    if (auto* name = DialogueNPCNameText.Get()) {
        name->text = p.Name;
        name->color = TalkerColor(upper(p.Name));
    }
}

void DialogueManager::setText(const std::string& text) {
    if (auto* t = DialogueText.Get()) t->text = text;
}

void DialogueManager::setOptionsVisible(bool visible) {
    if (engine::Transform* container = DialogueOptionsContainer.Get())
        container->gameObject()->SetActive(visible);
}

void DialogueManager::writeOffered() {
    // Slots left empty hold an empty text and are passed over, so the numbers written are slot
    // numbers and may have gaps.
    for (std::size_t i = 0; i < offered_.size(); ++i)
        if (!offered_[i].empty())
            engine::Transcript::Write("dialogue-offer " + std::to_string(i) + " " + offered_[i]);
}

// Plays a node from first paragraph to choices or closing. Each paragraph pauses, sends its
// animations and look targets, types its text and holds it. Listeners may end the conversation or
// start another, so run_ is checked after groups of events before the routine goes on.
engine::Routine DialogueManager::IAnimateDialogue(Dialogue node, ShowInfoPtr showInfo, bool validChoices,
                                                  unsigned run) {
    using engine::WaitForSeconds;
    constexpr float tolerance = Velkor::Core::TimerTolerance;
    auto stopped = [this, run] { return run_ != run; };

    showInfo->AnimationCallbacks.Invoke("Idle");
    if (stopped()) co_return;
    paragraphs_ = LayoutParagraphs(node.Text, node.Talkers, TextTags);
    setOptionsVisible(false);
    std::string lastTalker = "null";

    for (std::size_t d = 0; d < paragraphs_.size(); ++d) {
        // Copied because paragraphs_ is a member that the next node's routine replaces, possibly
        // after a listener called below.
        const Paragraph p = paragraphs_[d];
        setText("");
        // A change of talker gets a 0.6 second pause with the old name still up; the name changes
        // just before the text is written. A skip left over from the hold drops this pause.
        if (d > 0 && p.TalkerID != lastTalker) {
            lastTalker = p.TalkerID;
            if (!Skipping) co_yield WaitForSeconds{0.6f};
        } else {
            setName(p);
            co_yield nullptr;
        }
        // A skip that cut the pause is used up here and does not rush the typing as well.
        Skipping = false;

        const std::string id = lower(p.TalkerID);
        if (id.find("player") != std::string::npos || id == "all") {
            // The animation may be a comma-separated list from which one is picked at random; an
            // empty one gives a single empty name.
            const std::vector<std::string> names = split(p.Anim, ',');
            OnPlayerAnimation.Invoke(
                names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))]);
        } else {
            OnPlayerAnimation.Invoke("");
        }
        if (stopped()) co_return;
        const std::vector<std::string> everyone{"ALL"};
        // While the player speaks, the villagers idle and look at the player, so the paragraph's
        // own animation goes to the player alone.
        if (id == "player") {
            if (showInfo->MultipleNPC)
                showInfo->NPCAnimationCallbacks.Invoke(everyone, "Idle");
            else
                showInfo->AnimationCallbacks.Invoke("Idle");
            showInfo->LookatCallbacks.Invoke(everyone, "PLAYER");
        } else if (id == "all" || id == "allnpc") {
            if (showInfo->MultipleNPC)
                showInfo->NPCAnimationCallbacks.Invoke(everyone, p.Anim);
            else
                showInfo->AnimationCallbacks.Invoke(p.Anim);
            showInfo->LookatCallbacks.Invoke(everyone, p.Lookat);
        } else if (showInfo->MultipleNPC) {
            // A shared line is sent as a list, so "NPC1,NPC2" animates and turns both talkers in
            // one call.
            const std::vector<std::string> ids = split(p.TalkerID, ',');
            showInfo->NPCAnimationCallbacks.Invoke(ids, p.Anim);
            showInfo->LookatCallbacks.Invoke(ids, p.Lookat);
        } else {
            showInfo->AnimationCallbacks.Invoke(p.Anim);
            showInfo->LookatCallbacks.Invoke(everyone, p.Lookat);
        }
        if (stopped()) co_return;
        setName(p);
        engine::Transcript::Write("dialogue-say " + p.Name + ": " + p.Text);

        // Typing.
        co_yield WaitForSeconds{0.05f};
        bool passedWord = false;
        for (std::size_t i = 0; i < p.Text.size();) {
            const std::size_t n = sequenceLength(p.Text, i);
            if (p.Text[i] == ' ') passedWord = true;
            i += n;
            CurrentAnimatedText = p.Text.substr(0, i);
            setText(CurrentAnimatedText);
            // A skip takes effect at the first space: the first word is typed at normal pace, then
            // the rest is added without waiting. A text without spaces is typed in full.
            if (Skipping && passedWord) continue;
            // A four-byte character counts as two units and waits twice, 0.03 seconds in place of
            // 0.015.
            for (std::size_t unit = 0; unit < (n == 4 ? 2u : 1u); ++unit)
                co_yield WaitForSeconds{0.015f};
        }
        // A skip spent on the typing must not end the hold too, so reading the full text needs a
        // second one to cut short.
        Skipping = false;
        // The hold; a skip ends it and stays pending for the next pause.
        float hold = HoldSeconds(TextUnits(p.Text));
        // Counted in frame time, with the tolerance absorbing rounding so that a tiny remainder
        // does not cost another frame.
        while (hold > tolerance && !Skipping) {
            co_yield nullptr;
            hold -= engine::Time::deltaTime();
        }
        setText(p.Text);
    }

    // Raised once, after the last paragraph and not after each one.
    showInfo->EndAnimationCallbacks.Invoke();
    OnPlayerAnimation.Invoke("");
    if (stopped()) co_return;
    // With choices the routine finishes while the panel stays open, and a click carries on from
    // there; AutoClose takes the closing path even when choices are visible.
    if (validChoices && !node.AutoClose) {
        float wait = 0.5f;
        while (wait > tolerance) {
            // Also catches a skip left over from the last paragraph's hold, which then shows the
            // choices at once.
            if (Skipping) {
                Skipping = false;
                break;
            }
            co_yield nullptr;
            wait -= engine::Time::deltaTime();
        }
        setOptionsVisible(true);
        // Stays hidden while the choices are up; the next node or End shows it again.
        setActive(DialogueSkipPanel, false);
        showInfo->NPCAnimationCallbacks.Invoke({"ALL"}, "Idle");
        writeOffered();
    } else {
        float wait = 1.f;
        while (wait > tolerance) {
            if (Skipping) {
                Skipping = false;
                break;
            }
            co_yield nullptr;
            wait -= engine::Time::deltaTime();
        }
        setActive(InteractionMenu, true);
        // The action goes out before the closed event, so its listeners run before the manager
        // closes the panel.
        if (!node.EndAction.empty()) {
            engine::Transcript::Write("dialogue-action " + node.EndAction);
            showInfo->ActionCallbacks.Invoke(node.EndAction);
        }
        // Closing runs once even when an action listener ended the conversation itself.
        showInfo->ClosedCallbacks.Invoke();
    }
}

} // namespace Velkor::Gameplay::Dialogue

/*
 * Lets a script drive the dialogue panel of the current map: start a conversation, pick an option,
 * or skip. Each command looks the panel up afresh through panel(), which fills error when there is
 * none, so no pointer is kept across a map change.
 */
#include "DialogueCommands.h"

#include "content/dialogue/Conversations.h"
#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"

namespace app {

using Velkor::Gameplay::Dialogue::DialogueManager;

namespace {
DialogueManager* panel(std::string& error) {
    auto* dm = Instance::Find<DialogueManager>();
    if (!dm) error = "no dialogue panel on this map";
    return dm;
}
} // namespace

void RegisterDialogueCommands(SimScript& script) {
    script.Register("dialogue", "KEY", [](const std::vector<std::string>& args, std::string& error) {
        DialogueManager* dm = panel(error);
        if (!dm) return false;
        const auto* conversation = content::Conversations::Find(args[0]);
        if (!conversation) {
            error = "no conversation '" + args[0] + "'";
            return false;
        }
        engine::Transcript::Write("dialogue-start " + args[0]);
        // The script talks as the panel's own object, as a villager would pass itself.
        if (args.size() > 1)
            dm->Show(dm->gameObject(), conversation, args[1]);
        else
            dm->Show(dm->gameObject(), conversation);
        return true;
    });
    script.Register("choose", "INDEX", [](const std::vector<std::string>& args, std::string& error) {
        DialogueManager* dm = panel(error);
        if (!dm) return false;
        int slot = -1;
        // A word that is not a number, or is too large for int, makes stoi throw and leaves slot
        // at -1. Only leading digits are needed, so "2x" means slot 2.
        try {
            slot = std::stoi(args[0]);
        } catch (...) {
        }
        engine::GameObject* option = dm->OptionSlot(slot);
        auto* button = option ? option->GetComponent<engine::ui::Button>() : nullptr;
        // Press has an effect, so it stands last: the short circuit reaches it only with a
        // conversation running and a button on a visible option.
        if (!dm->HasConversation() || !button || !option->activeInHierarchy() || !button->Press()) {
            error = "no option " + args[0] + " is offered";
            return false;
        }
        return true;
    });
    script.Register("skip", "", [](const std::vector<std::string>&, std::string& error) {
        DialogueManager* dm = panel(error);
        if (!dm) return false;
        engine::Transcript::Write("dialogue-skip");
        dm->DoSkip();
        return true;
    });
}

} // namespace app

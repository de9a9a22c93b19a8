#pragma once
// One node of a conversation: marked-up text (see DialogueManager) and up to four choices,
// choice n in option slot n.
#include "framework/dialogue/DialogueChoice.h"

#include <string>
#include <vector>

namespace Velkor::Gameplay::Dialogue {

class Dialogue {
public:
    static constexpr std::size_t MAX_CHOICES = 4;

    std::string ID;
    // Replaced by the conversation's list whenever the node is fetched with GetDialogue.
    std::vector<std::string> Talkers{"NPC"};
    std::string Text;
    std::string EndAction;
    bool AutoClose = false;
    std::vector<DialogueChoice> Choices = std::vector<DialogueChoice>(MAX_CHOICES);

    ENGINE_FIELDS(Dialogue, ID, Talkers, Text, EndAction, AutoClose, Choices)

    Dialogue() = default;
    // The title is not kept; the node is "0".
    Dialogue(const std::string& title, std::string text, std::vector<DialogueChoice> choices);
};

} // namespace Velkor::Gameplay::Dialogue

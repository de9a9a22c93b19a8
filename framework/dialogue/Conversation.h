#pragma once
// A conversation as authored: its nodes and the display names of its villagers. Index 0 of
// Talkers is the talker the mark-up calls "NPC", index n the one it calls "NPC<n>".
#include "framework/dialogue/Dialogue.h"

#include <string>
#include <vector>

namespace Velkor::Gameplay::Dialogue {

class Conversation {
public:
    virtual ~Conversation() = default;

    // The asset's name (its file name without extension), for logs and lookups.
    std::string Name;
    std::vector<Dialogue> Dialogues;
    std::vector<std::string> Talkers{"Talker"};
    std::string Condition; // authored note, not read

    // The first node with exactly this ID, its Talkers set to the conversation's; null when
    // there is none. The pointer lives as long as the conversation's node list is unchanged.
    Dialogue* GetDialogue(const std::string& ID);
    // The first node (null for a conversation without nodes); the values are not read.
    template <class Values> Dialogue* MainDialogue(const Values&) { return MainDialogue(); }
    Dialogue* MainDialogue() { return Dialogues.empty() ? nullptr : &Dialogues.front(); }
};

} // namespace Velkor::Gameplay::Dialogue

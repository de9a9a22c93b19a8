#pragma once
// A conversation as authored: its nodes and the display names of its villagers. Index 0 of
// Talkers is the talker the mark-up calls "NPC", index n the one it calls "NPC<n>".
//
// A data asset of kind "Conversation" (the game's own files use "GameConversation", the same
// thing). Validate reports, per node, what would misbehave at run time: a missing or repeated
// ID (a repeated one can never be reached), more than four choices, a choice leading to no
// node, a condition that cannot hold because it is malformed.
#include "engine/data/AssetDatabase.h"
#include "framework/dialogue/Dialogue.h"

#include <string>
#include <vector>

namespace Velkor::Gameplay::Dialogue {

class Conversation : public engine::Asset {
    ENGINE_ASSET(Conversation)
public:
    std::vector<Dialogue> Dialogues;
    std::vector<std::string> Talkers{"Talker"};
    std::string Condition; // authored note, not read
    ENGINE_FIELDS(Conversation, Dialogues, Talkers, Condition)

    // A name for logs when the conversation was not loaded as an asset (tests, built in code).
    std::string Name;
    const std::string& Label() const { return AssetKey().empty() ? Name : AssetKey(); }

    void Validate(engine::AssetCheck& check) const override;
    // Registers the kinds "Conversation" and "GameConversation".
    static void RegisterKinds(engine::AssetDatabase& db);

    // The first node with exactly this ID, its Talkers set to the conversation's; null when
    // there is none. The pointer lives as long as the conversation's node list is unchanged.
    Dialogue* GetDialogue(const std::string& ID);
    // The first node (null for a conversation without nodes); the values are not read.
    template <class Values> Dialogue* MainDialogue(const Values&) { return MainDialogue(); }
    Dialogue* MainDialogue() { return Dialogues.empty() ? nullptr : &Dialogues.front(); }
};

} // namespace Velkor::Gameplay::Dialogue

/*
 * Finds nodes of an authored conversation by ID, checks the authored data and registers the asset
 * kinds. A lookup also writes the conversation's talker names into the node it returns, so whoever
 * shows the node can resolve names from the node alone. Validate leaves the data unchanged and
 * reports through the AssetCheck it is given.
 */
#include "framework/dialogue/Conversation.h"

#include "framework/dialogue/DialogueCondition.h"

#include <set>

namespace Velkor::Gameplay::Dialogue {

Dialogue* Conversation::GetDialogue(const std::string& ID) {
    for (Dialogue& d : Dialogues)
        if (d.ID == ID) {
            // A node taken through MainDialogue skips this step and keeps the talkers it had.
            d.Talkers = Talkers;
            return &d;
        }
    return nullptr;
}

void Conversation::Validate(engine::AssetCheck& check) const {
    if (Dialogues.empty()) check.Problem("Dialogues", "a conversation needs at least one node");
    // Collected before the main pass, because a choice may lead to a node further down the list.
    std::set<std::string> ids;
    for (const Dialogue& d : Dialogues)
        ids.insert(d.ID);
    // Grows with the walk, so for the IDs a, b, a the report falls on index 2, the node
    // GetDialogue's scan stops short of.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < Dialogues.size(); ++i) {
        const Dialogue& d = Dialogues[i];
        const std::string at = "Dialogues[" + std::to_string(i) + "]";
        if (d.ID.empty()) check.Problem(at + ".ID", "empty node ID");
        if (!seen.insert(d.ID).second)
            check.Problem(at + ".ID", "node ID '" + d.ID + "' is used twice; this node can never be shown");
        if (d.Choices.size() > Dialogue::MAX_CHOICES)
            check.Problem(at + ".Choices", std::to_string(d.Choices.size()) + " choices; only the first " +
                                               std::to_string(Dialogue::MAX_CHOICES) + " can be offered");
        for (std::size_t c = 0; c < d.Choices.size(); ++c) {
            const DialogueChoice& choice = d.Choices[c];
            const std::string cat = at + ".Choices[" + std::to_string(c) + "]";
            // A node starts with four blank choices; one without text or condition counts as
            // unused, and its empty target is not reported.
            const bool used = !choice.Text.empty() || choice.ShowCondition || !choice.ShowConditionID.empty();
            if (used && !ids.count(choice.NextDialogueID))
                check.Problem(cat + ".NextDialogueID",
                              "leads to '" + choice.NextDialogueID + "', which no node has");
            if (!choice.ShowConditionID.empty() &&
                !DialogueCondition::IsConditionValid(choice.ShowConditionID))
                check.Problem(cat + ".ShowConditionID",
                              "malformed condition '" + choice.ShowConditionID + "'");
        }
    }
}

void Conversation::RegisterKinds(engine::AssetDatabase& db) {
    db.RegisterKind<Conversation>("Conversation");
    db.RegisterKind<Conversation>("GameConversation");
}

} // namespace Velkor::Gameplay::Dialogue

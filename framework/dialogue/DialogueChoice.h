#pragma once
#include "engine/data/Json.h"

#include <string>

namespace Velkor::Gameplay::Dialogue {

// One choice of a dialogue node. It shows while its condition holds, or, without
// ShowCondition, whenever its text is not empty.
struct DialogueChoice {
    std::string Text;
    std::string NextDialogueID;
    bool ShowCondition = false;
    std::string ShowConditionID;
    ENGINE_FIELDS(DialogueChoice, Text, NextDialogueID, ShowCondition, ShowConditionID)
};

} // namespace Velkor::Gameplay::Dialogue

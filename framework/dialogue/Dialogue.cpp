/*
 * Builds a node in code, its choice list replacing the four default slots.
 */
#include "framework/dialogue/Dialogue.h"

namespace Velkor::Gameplay::Dialogue {

Dialogue::Dialogue(const std::string&, std::string text, std::vector<DialogueChoice> choices)
    : ID("0"), Text(std::move(text)), Choices(std::move(choices)) {}

} // namespace Velkor::Gameplay::Dialogue

#include "framework/dialogue/Conversation.h"

namespace Velkor::Gameplay::Dialogue {

Dialogue* Conversation::GetDialogue(const std::string& ID) {
    for (Dialogue& d : Dialogues)
        if (d.ID == ID) {
            d.Talkers = Talkers;
            return &d;
        }
    return nullptr;
}

} // namespace Velkor::Gameplay::Dialogue

#include "Scripts/Lumbo/PondMapMessages.h"

#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/Warung.h"

#include <string>

namespace PondMapMessages {

int Clear(Rivadan::Gameplay::CrossSceneMessage& messages) {
    int removed = 0;
    for (const std::string& key : messages.Messages()) {
        if (key != FisherManager::MESSAGE_KEY && !Warung::IsMessageKey(key)) continue;
        messages.TryRemove(key);
        ++removed;
    }
    return removed;
}

} // namespace PondMapMessages

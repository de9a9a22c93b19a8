#include "Scripts/Lumbo/PondMapMessages.h"

#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Lumbo/FisherManager.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace PondMapMessages {

namespace {
// "Warung" and a stall index (the key Warung::MessageKey makes).
bool isStallKey(const std::string& key) {
    const std::string prefix = "Warung";
    return key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(key.begin() + static_cast<std::ptrdiff_t>(prefix.size()), key.end(),
                       [](unsigned char c) { return std::isdigit(c); });
}
} // namespace

int Clear(Rivadan::Gameplay::CrossSceneMessage& messages) {
    int removed = 0;
    for (const std::string& key : messages.Messages()) {
        if (key != FisherManager::MESSAGE_KEY && !isStallKey(key)) continue;
        messages.TryRemove(key);
        ++removed;
    }
    return removed;
}

} // namespace PondMapMessages

/*
 * Picks out the messages that carry pond map state by exact key, stall key or prefix, removes them
 * and counts them.
 */
#include "Scripts/Lumbo/PondMapMessages.h"

#include "Scripts/Controller/Rideable/MotorWay.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Lumbo/FisherManager.h"
#include "Scripts/Lumbo/Warung.h"

#include <string>

namespace PondMapMessages {

int Clear(Rivadan::Gameplay::CrossSceneMessage& messages) {
    int removed = 0;
    for (const std::string& key : messages.Messages()) {
        const bool bike = key == "RideMotor" || key == "MotorPosition" || key == MotorWay::ArrivalMessage;
        // Searching backwards from position 0 can match only at the start: "GiftSpawn2" passes,
        // "MyGiftSpawn" does not.
        const bool gifts = key.rfind("GiftSpawn", 0) == 0; // the boxes lying on each map
        if (key != FisherManager::MESSAGE_KEY && !Warung::IsMessageKey(key) && !bike && !gifts) continue;
        messages.TryRemove(key);
        ++removed;
    }
    return removed;
}

} // namespace PondMapMessages

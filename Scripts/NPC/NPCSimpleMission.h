#pragma once
// One mission that a mission giver hosts: the mission, the conversation held while it is
// active (node 0 on the first talk, node 1 on every later one), the spot where the giver waits
// and a progress expression that says whether the task is already done.
//
// The expression is terms joined with "&"; every term must hold. A term is tested by the first
// of these words it contains (case-sensitive):
//   "PlayerHasTag" / "PlayerHas"    storage units of the tag or item key: at least N, or any
//   "TerpalHasTag" / "TerpalHas"    one fry tank holds N (or 1) fry or grown fish of it
//   Money_<number>                  the money balance is at least the number (only this form;
//                                   "MoneyBag" or "Money_x" are event names like any other)
//   anything else                   the term is exactly one of the reported events
// The storage and tank terms count as the mission progress rules do (MissionProgressRules).
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}
namespace Velkor::Gameplay::Missions {
class MissionInfo;
}
namespace Velkor::Gameplay::Dialogue {
class Conversation;
}

class NPCSimpleMission {
public:
    const Velkor::Gameplay::Missions::MissionInfo* Mission = nullptr;
    const Velkor::Gameplay::Dialogue::Conversation* Dialogue = nullptr;
    engine::Handle<engine::Transform> Position;
    std::string ProgressEvent;

    // ProgressEvent split at every "&", empty terms kept.
    std::vector<std::string> splitEvents() const;
    bool EventPresented(const std::vector<std::string>& registeredEvents) const;

    // One term on its own.
    static bool TermHolds(const std::string& term, const std::vector<std::string>& registeredEvents);
    // "Money_<number>": true and the number when the term has exactly that form.
    static bool MoneyTerm(const std::string& term, long long& amount);
};

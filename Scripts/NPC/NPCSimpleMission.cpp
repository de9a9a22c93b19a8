/*
 * Decides whether a mission's progress expression already holds. EventPresented splits the
 * expression and stops at the first term that fails; TermHolds sends each term to the progress
 * rules, the money balance or the list of reported events, in that order.
 */
#include "Scripts/NPC/NPCSimpleMission.h"

#include "Scripts/Data/MissionProgressRules.h"
#include "Scripts/InGameCurrency/Money.h"
#include "engine/core/Log.h"
#include "framework/data/MissionDataInfo.h"

#include <algorithm>
#include <charconv>

std::vector<std::string> NPCSimpleMission::splitEvents() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = ProgressEvent.find('&', start);
        // "A&&B" gives "A", "" and "B"; an empty term is later looked up as an event name like any
        // other.
        out.push_back(ProgressEvent.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

bool NPCSimpleMission::MoneyTerm(const std::string& term, long long& amount) {
    static const std::string prefix = "Money_";
    if (term.rfind(prefix, 0) != 0 || term.size() == prefix.size()) return false;
    const char* first = term.data() + prefix.size();
    const char* last = term.data() + term.size();
    auto [ptr, ec] = std::from_chars(first, last, amount);
    // The number must fill the rest of the term: "Money_500" gives 500, while "Money_5x" returns
    // false, though amount may have been written. A number too large for long long also returns
    // false and is then treated as an event name.
    return ec == std::errc() && ptr == last;
}

bool NPCSimpleMission::TermHolds(const std::string& term, const std::vector<std::string>& registeredEvents) {
    const bool state =
        (term.find("PlayerHas") != std::string::npos || term.find("TerpalHas") != std::string::npos) &&
        term.find("FishTank_Unlock") == std::string::npos;
    if (state) {
        // The progress rules read the same words in the same order (after the tank rules,
        // which no storage or tank term carries).
        Velkor::Data::MissionDataInfo probe;
        probe.Tag = term;
        MissionProgressRules::Detect(probe);
        return probe.Progress > 0;
    }
    long long amount = 0;
    if (MoneyTerm(term, amount)) {
        // Without a balance the term fails here and is not tried as an event.
        if (!Money::Main) {
            engine::Log::Warning("NPCSimpleMission: no money balance for '" + term + "'");
            return false;
        }
        return Money::Main->value() >= amount;
    }
    return std::find(registeredEvents.begin(), registeredEvents.end(), term) != registeredEvents.end();
}

bool NPCSimpleMission::EventPresented(const std::vector<std::string>& registeredEvents) const {
    for (const std::string& term : splitEvents())
        if (!TermHolds(term, registeredEvents)) return false;
    return true;
}

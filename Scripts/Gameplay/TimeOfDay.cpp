#include "Scripts/Gameplay/TimeOfDay.h"

const char* TimeOfDayName(TimeOfDay t) {
    switch (t) {
    case TimeOfDay::Morning:
        return "Morning";
    case TimeOfDay::Noon:
        return "Noon";
    case TimeOfDay::AfterNoon:
        return "AfterNoon";
    case TimeOfDay::Night:
        return "Night";
    }
    return "?";
}

const char* DayOfWeekName(DayOfWeek d) {
    static const char* const names[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                        "Friday", "Saturday", "Sunday"};
    const int i = static_cast<int>(d);
    return i >= 0 && i < 7 ? names[i] : "?";
}

#pragma once
// Wall-clock and date reads go through here so tests and the simulator can pin them.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
public:
    // Milliseconds since the Unix epoch, from the installed source (the system clock unless set).
    static int64_t NowUnixMillis();
    // The local calendar time of NowUnixMillis().
    static LocalDateTime NowLocal();
    // "dd/MM/yyyy HH:mm:ss" of NowLocal().
    static std::string NowLocalText();

    // Installs a source of time, or restores the system clock with an empty function.
    static void SetSource(std::function<int64_t()> nowUnixMillis);
    // Minutes east of UTC used for local time when a source is installed (the system's zone otherwise).
    static void SetUtcOffsetMinutes(int minutes);
};

} // namespace engine

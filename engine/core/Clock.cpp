/*
 * Gives the time from one replaceable source, which the calendar functions build on: NowLocalText
 * formats NowLocal, which converts NowUnixMillis. The source and its offset live in one
 * function-local static and are set independently, so the offset survives a change of source.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
struct ClockState {
    std::function<int64_t()> source;
    int offsetMinutes = 0;
};
ClockState& state() {
    static ClockState s;
    return s;
}
} // namespace

int64_t Clock::NowUnixMillis() {
    auto& s = state();
    if (s.source) return s.source();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalDateTime Clock::NowLocal() {
    auto& s = state();
    std::time_t t = static_cast<std::time_t>(NowUnixMillis() / 1000);
    std::tm tm{};
    // An installed source bypasses the machine's time zone, so results are the same everywhere: 0
    // ms with an offset of 120 reads 02:00 on 1 January 1970.
    if (s.source) {
        t += static_cast<std::time_t>(s.offsetMinutes) * 60;
        gmtime_r(&t, &tm);
    } else {
        localtime_r(&t, &tm);
    }
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string Clock::NowLocalText() {
    LocalDateTime d = NowLocal();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", d.day, d.month, d.year, d.hour, d.minute,
                  d.second);
    return buf;
}

void Clock::SetSource(std::function<int64_t()> nowUnixMillis) {
    state().source = std::move(nowUnixMillis);
}
void Clock::SetUtcOffsetMinutes(int minutes) {
    state().offsetMinutes = minutes;
}

} // namespace engine

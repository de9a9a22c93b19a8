#pragma once
// The four periods of the game's day and the days of the week.
#include <cstdint>

enum class TimeOfDay : int32_t { Morning = 0, Noon = 1, AfterNoon = 2, Night = 3 };

enum class DayOfWeek : int32_t { Monday = 0, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

const char* TimeOfDayName(TimeOfDay t);
const char* DayOfWeekName(DayOfWeek d);

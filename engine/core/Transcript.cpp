/*
 * Stamps each event with the game time, hands the line to the sink first, then moves it into the
 * kept list.
 */
#include "engine/core/Transcript.h"

#include "engine/core/World.h"

#include <cstdio>

namespace engine {

void Transcript::Add(double gameTime, std::string_view text) {
    char stamp[32];
    // Game time 1.5 gives "[    1.500] "; the fixed width keeps the texts aligned.
    std::snprintf(stamp, sizeof stamp, "[%9.3f] ", gameTime);
    std::string line = stamp;
    line += text;
    if (sink_) sink_(line);
    if (keep_) lines_.push_back(std::move(line));
}

bool Transcript::Contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Transcript::Write(std::string_view text) {
    if (World* w = World::CurrentOrNull()) w->transcript().Add(w->time().time, text);
}

} // namespace engine

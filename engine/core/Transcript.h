#pragma once
// What happened, one event a line, each starting with the game time. The simulator prints it;
// tests read it. A long run streams it: with a sink and keeping switched off, lines go to the
// sink as they are written and memory stays flat however long the run.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transcript {
public:
    void Add(double gameTime, std::string_view text);
    const std::vector<std::string>& lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    // Also hands each line to `sink` as it is written (the simulator prints them).
    void SetSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    // Whether lines are also kept for lines() and Contains() (on by default).
    void SetKeepLines(bool keep) {
        keep_ = keep;
        if (!keep) std::vector<std::string>().swap(lines_);
    }
    bool keepsLines() const { return keep_; }
    bool Contains(std::string_view fragment) const;
    // Writes to the current world's transcript; nothing when there is no world.
    static void Write(std::string_view text);

private:
    std::vector<std::string> lines_;
    std::function<void(const std::string&)> sink_;
    bool keep_ = true;
};

} // namespace engine

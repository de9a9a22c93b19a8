/*
 * Listens to the engine log for as long as the object lives, keeping the text of warnings and
 * errors for a test to search, with stderr printing off meanwhile.
 */
#pragma once
// Collects warning and error lines while a dialogue test runs, off stderr.
#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace frameworktest {

class DialogueLogLines {
public:
    DialogueLogLines() {
        engine::Log::SetPrintToStderr(false);
        id_ = engine::Log::AddListener(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Warning || type == engine::LogType::Error)
                    lines.push_back(message);
            });
    }
    ~DialogueLogLines() {
        engine::Log::RemoveListener(id_);
        engine::Log::SetPrintToStderr(true);
    }
    // The listener holds this object's address and the destructor removes it by id, so a copy
    // would not be listened to and would remove the original's listener.
    DialogueLogLines(const DialogueLogLines&) = delete;
    DialogueLogLines& operator=(const DialogueLogLines&) = delete;

    bool Has(const std::string& piece) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(piece) != std::string::npos; });
    }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

} // namespace frameworktest

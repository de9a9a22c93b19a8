#pragma once
// Collects the engine log while a test runs and keeps it off stderr.
#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetPrintToStderr(false);
        id_ = engine::Log::AddListener(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(message);
            });
    }
    ~LogCapture() {
        engine::Log::RemoveListener(id_);
        engine::Log::SetPrintToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when some error line contains every one of the given pieces.
    bool HasError(std::initializer_list<std::string> pieces) const {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& line) {
            return std::all_of(pieces.begin(), pieces.end(),
                               [&](const std::string& p) { return line.find(p) != std::string::npos; });
        });
    }

    std::vector<std::string> errors;

private:
    int id_ = 0;
};

} // namespace testing_support

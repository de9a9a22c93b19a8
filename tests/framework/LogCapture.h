#pragma once
// Collects the engine's error lines while alive and keeps them off stderr.
#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace frameworktest {

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetPrintToStderr(false);
        id_ = engine::Log::AddListener(
            [this](const std::string& message, const std::string&, engine::LogType t) {
                if (t == engine::LogType::Error) errors.push_back(message);
            });
    }
    ~LogCapture() {
        engine::Log::RemoveListener(id_);
        engine::Log::SetPrintToStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;

private:
    int id_ = 0;
};

} // namespace frameworktest

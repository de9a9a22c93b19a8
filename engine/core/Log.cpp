/*
 * Sends each log line to the optional sink, to stderr and then to the listeners, all kept in one
 * shared state. Info, Warning and Error add the caller's location as the stack text and pass
 * through Write, which may be entered again when a listener logs.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace engine {

namespace {
struct Entry {
    int id;
    Log::Listener fn;
};
struct LogState {
    std::vector<std::shared_ptr<Entry>> listeners;
    int nextId = 1;
    std::function<void(LogType, const std::string&)> sink;
    bool toStderr = true;
    int depth = 0;
};
LogState& state() {
    static LogState s;
    return s;
}
std::string stackOf(const SourceLocation& where) {
    std::string s = "at ";
    s += where.function;
    s += " (";
    std::string_view file = where.file;
    // Keeps only the file name: "engine/core/Log.cpp" becomes "Log.cpp".
    if (auto pos = file.rfind('/'); pos != std::string_view::npos) file.remove_prefix(pos + 1);
    s += file;
    s += ":";
    s += std::to_string(where.line);
    s += ")";
    return s;
}
} // namespace

const char* Log::TypeLabel(LogType type) {
    switch (type) {
    case LogType::Error:
        return "error";
    case LogType::Assert:
        return "assert";
    case LogType::Warning:
        return "warning";
    case LogType::Log:
        return "info";
    case LogType::Exception:
        return "exception";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

void Log::Info(std::string_view message, SourceLocation where) {
    Write(LogType::Log, message, stackOf(where));
}
void Log::Warning(std::string_view message, SourceLocation where) {
    Write(LogType::Warning, message, stackOf(where));
}
void Log::Error(std::string_view message, SourceLocation where) {
    Write(LogType::Error, message, stackOf(where));
}

void Log::Write(LogType type, std::string_view message, std::string_view stack) {
    auto& s = state();
    std::string msg(message);
    if (s.sink) s.sink(type, msg);
    if (s.toStderr) std::fprintf(stderr, "[%s] %s\n", TypeLabel(type), msg.c_str());
    // A listener that logs must not recurse without end.
    if (s.depth > 4) return;
    ++s.depth;
    // The copy lets a listener add or remove listeners while the loop runs. Its shared pointers
    // keep a removed entry alive, so that one may still get this message.
    auto snapshot = s.listeners;
    std::string st(stack);
    for (auto& e : snapshot) {
        try {
            e->fn(msg, st, type);
        } catch (...) {
            // Printed directly, since going through Write would call the failing listener again.
            // Catching here also makes sure that depth is counted back down.
            if (s.toStderr) std::fprintf(stderr, "[error] a log listener failed\n");
        }
    }
    --s.depth;
}

int Log::AddListener(Listener listener) {
    auto& s = state();
    int id = s.nextId++;
    s.listeners.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    return id;
}

void Log::RemoveListener(int id) {
    auto& v = state().listeners;
    // An id that is not in the list removes nothing.
    std::erase_if(v, [id](const std::shared_ptr<Entry>& e) { return e->id == id; });
}

void Log::SetPrintSink(std::function<void(LogType, const std::string&)> sink) {
    state().sink = std::move(sink);
}
void Log::SetPrintToStderr(bool enabled) {
    state().toStderr = enabled;
}

} // namespace engine

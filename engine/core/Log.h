#pragma once
// Engine log: English lines of three kinds, and a stream that listeners can follow
// (message, stack text, kind), as the developer log keeper does.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Where a log line was written. std::source_location needs a builtin that clang 14 (the fuzzing
// compiler) lacks; these builtins exist in both compilers.
struct SourceLocation {
    const char* file = "";
    const char* function = "";
    int line = 0;
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            int line = __builtin_LINE()) {
        return {file, function, line};
    }
};

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stack, LogType type)>;

    static void Info(std::string_view message, SourceLocation where = SourceLocation::current());
    static void Warning(std::string_view message, SourceLocation where = SourceLocation::current());
    static void Error(std::string_view message, SourceLocation where = SourceLocation::current());
    static void Write(LogType type, std::string_view message, std::string_view stack);

    // Listeners of the message stream; the id removes one again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Where lines are printed: stderr by default; tests and the simulator silence or redirect it.
    static void SetPrintSink(std::function<void(LogType, const std::string&)> sink);
    static void SetPrintToStderr(bool enabled);

    static const char* TypeLabel(LogType type);
};

} // namespace engine

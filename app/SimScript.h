#pragma once
// A replayable list of timed inputs for the simulator, one a line:
//   <seconds> <command> [arguments...]      # comment
// Commands are registered by name; a script naming an unknown command is refused at load.
#include <charconv>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace app {

// A command argument read whole as a number: no trailing text, nothing left over.
template <class T> bool ParseArg(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

struct ScriptStep {
    double time = 0;
    std::string command;
    std::vector<std::string> args;
    int line = 0;
};

class SimScript {
public:
    using Handler = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

    void Register(const std::string& command, int minArgs, Handler handler);
    bool Knows(const std::string& command) const { return handlers_.count(command) > 0; }

    // Reads the script text; on failure `error` names the line.
    bool Parse(const std::string& text, std::string& error);
    bool Load(const std::string& path, std::string& error);

    // Runs every step whose time has come; failures are reported through `onError`.
    void RunDue(double now, const std::function<void(const std::string&)>& onError);
    bool Finished() const { return next_ >= steps_.size(); }
    const std::vector<ScriptStep>& steps() const { return steps_; }

private:
    struct Entry {
        int minArgs;
        Handler fn;
    };
    std::map<std::string, Entry> handlers_;
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
};

} // namespace app

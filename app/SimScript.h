#pragma once
// A replayable list of timed inputs for the simulator, one a line:
//   <seconds> <command> [arguments...]      # comment
//   <seconds> !<command> [arguments...]     the step must be refused (a test of the refusal)
//   <seconds> ?<command> [arguments...]     the step may be refused (a player trying, say, the
//                                           booth every ten seconds)
// Commands are registered by name with their argument words ("SITE FISHKEY [N]": words in
// brackets are optional); a script naming an unknown command is refused at load.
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
    bool refusalExpected = false;
    bool refusalAllowed = false;
};

class SimScript {
public:
    using Handler = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

    // `usage` names the arguments; the words not in brackets are required.
    void Register(const std::string& command, const std::string& usage, Handler handler);
    bool Knows(const std::string& command) const { return handlers_.count(command) > 0; }
    // One line per command, "command ARGS", sorted by name.
    std::string CommandList() const;

    // Reads the script text; on failure `error` names the line.
    bool Parse(const std::string& text, std::string& error);
    bool Load(const std::string& path, std::string& error);

    // Runs every step whose time has come; a refused step (or a `!` step that ran) is reported
    // through `onError`, an expected or allowed refusal through `onExpected` when given.
    void RunDue(double now, const std::function<void(const std::string&)>& onError,
                const std::function<void(const std::string&)>& onExpected = {});
    bool Finished() const { return next_ >= steps_.size(); }
    const std::vector<ScriptStep>& steps() const { return steps_; }

private:
    struct Entry {
        std::string usage;
        int minArgs;
        Handler fn;
    };
    std::map<std::string, Entry> handlers_;
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
};

} // namespace app

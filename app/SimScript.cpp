/*
 * Turns text lines into timed steps and replays them against game time. Commands have to be
 * registered before a script is parsed, since Parse looks up each name and takes the required
 * argument count from the handler table. RunDue then calls the handlers through that same table.
 * next_ is the replay position: Parse sets it back to zero and RunDue moves it forward, so a step
 * runs at most once per parse.
 */
#include "SimScript.h"

#include "CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace app {

// The required count comes from the usage text alone: "TANK SITE [N]" gives 2. An optional
// argument must be a single word there, because "[A B]" would split and count "B]" as required.
void SimScript::Register(const std::string& command, const std::string& usage, Handler handler) {
    std::istringstream words(usage);
    int required = 0;
    for (std::string w; words >> w;)
        if (w.front() != '[') ++required;
    // Registering a name again replaces its earlier entry.
    handlers_[command] = {usage, required, std::move(handler)};
}

std::string SimScript::CommandList() const {
    std::string out;
    for (const auto& [name, entry] : handlers_)
        out += name + (entry.usage.empty() ? "" : " " + entry.usage) + "\n";
    return out;
}

namespace {
// Splits on blanks; "double quotes" keep a blank-separated phrase together.
std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // The quote itself marks a token as begun, so "" yields an empty argument instead of
            // vanishing.
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) out.push_back(cur);
    return out;
}
} // namespace

// Stops at the first bad line. Steps read before it stay in steps_, unsorted, so a script must not
// be run after a false return.
bool SimScript::Parse(const std::string& text, std::string& error) {
    steps_.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        bool quoted = false;
        // Cuts the comment before splitting, tracking quotes so that a # inside a quoted phrase
        // stays part of the text.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            if (line[i] == '#' && !quoted) {
                line.resize(i);
                break;
            }
        }
        auto t = tokens(line);
        if (t.empty()) continue;
        char* end = nullptr;
        // strtod would also take forms such as "0x10" or "inf"; the character check below limits
        // times to plain decimals like 1.5 or 2e3.
        double time = std::strtod(t[0].c_str(), &end);
        if (!end || *end != '\0' || !std::isfinite(time) || time < 0 || time > MaxGameSeconds ||
            t[0].find_first_not_of("0123456789.eE+-") != std::string::npos) {
            error = "script line " + std::to_string(n) + ": expected a time in seconds, got '" + t[0] + "'";
            return false;
        }
        if (t.size() < 2) {
            error = "script line " + std::to_string(n) + ": missing command";
            return false;
        }
        // The size test leaves a lone "!" or "?" as the command name itself. Otherwise the mark is
        // removed before the lookup: "!take" is found as "take".
        const bool refusalExpected = t[1].size() > 1 && t[1][0] == '!';
        const bool refusalAllowed = t[1].size() > 1 && t[1][0] == '?';
        if (refusalExpected || refusalAllowed) t[1].erase(0, 1);
        auto it = handlers_.find(t[1]);
        if (it == handlers_.end()) {
            error = "script line " + std::to_string(n) + ": unknown command '" + t[1] + "'";
            return false;
        }
        ScriptStep step{
            time, t[1], std::vector<std::string>(t.begin() + 2, t.end()), n, refusalExpected, refusalAllowed};
        // Only too few arguments are refused here; extra ones are passed to the handler.
        if (static_cast<int>(step.args.size()) < it->second.minArgs) {
            error = "script line " + std::to_string(n) + ": '" + t[1] + "' needs " +
                    std::to_string(it->second.minArgs) + " argument(s): " + t[1] + " " + it->second.usage;
            return false;
        }
        steps_.push_back(std::move(step));
    }
    // Lines may be written in any time order. The sort must be stable so that steps with equal
    // times run in script order.
    std::stable_sort(steps_.begin(), steps_.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.time < b.time; });
    return true;
}

bool SimScript::Load(const std::string& path, std::string& error) {
    std::ifstream f(path);
    if (!f) {
        error = "cannot read script '" + path + "'";
        return false;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return Parse(ss.str(), error);
}

void SimScript::RunDue(double now, const std::function<void(const std::string&)>& onError,
                       const std::function<void(const std::string&)>& onExpected) {
    // The small slack lets a step run on the frame whose summed time falls a hair short of it, not
    // one frame later.
    while (next_ < steps_.size() && steps_[next_].time <= now + 1e-9) {
        // s refers into steps_, so a handler must not parse this script again while it runs.
        const ScriptStep& s = steps_[next_++];
        std::string err;
        const bool ran = handlers_[s.command].fn(s.args, err);
        const std::string where = "line " + std::to_string(s.line) + " (" + s.command + ")";
        if (!ran && !s.refusalExpected && !s.refusalAllowed)
            onError("script " + where + ": " + err);
        else if (ran && s.refusalExpected)
            onError("script " + where + ": ran, but the script expected it to be refused");
        else if (!ran && onExpected)
            onExpected((s.refusalExpected ? "refused as expected, " : "refused, ") + where + ": " + err);
    }
}

} // namespace app

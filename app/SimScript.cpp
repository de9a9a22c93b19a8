#include "SimScript.h"

#include "CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace app {

void SimScript::Register(const std::string& command, int minArgs, Handler handler) {
    handlers_[command] = {minArgs, std::move(handler)};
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

bool SimScript::Parse(const std::string& text, std::string& error) {
    steps_.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        bool quoted = false;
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
        auto it = handlers_.find(t[1]);
        if (it == handlers_.end()) {
            error = "script line " + std::to_string(n) + ": unknown command '" + t[1] + "'";
            return false;
        }
        ScriptStep step{time, t[1], std::vector<std::string>(t.begin() + 2, t.end()), n};
        if (static_cast<int>(step.args.size()) < it->second.minArgs) {
            error = "script line " + std::to_string(n) + ": '" + t[1] + "' needs " +
                    std::to_string(it->second.minArgs) + " argument(s)";
            return false;
        }
        steps_.push_back(std::move(step));
    }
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

void SimScript::RunDue(double now, const std::function<void(const std::string&)>& onError) {
    while (next_ < steps_.size() && steps_[next_].time <= now + 1e-9) {
        const ScriptStep& s = steps_[next_++];
        std::string err;
        if (!handlers_[s.command].fn(s.args, err))
            onError("script line " + std::to_string(s.line) + " (" + s.command + "): " + err);
    }
}

} // namespace app

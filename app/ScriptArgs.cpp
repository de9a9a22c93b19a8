/*
 * Reads numbers and object paths for script commands and presses the control a path leads to. A
 * path is cut into segments, matched from a scene root downwards through active objects, and a
 * click then climbs from the result to the nearest button or toggle. Failures come back as false
 * or null, with the reason in `error` where the function takes one.
 */
#include "ScriptArgs.h"

#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Selectable.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace app {

namespace {

// Cuts the six decimals of to_string: 3600.000000 becomes "3600" and 0.500000 becomes "0.5". Zeros
// before the dot stay, as the loop ends with the dot.
std::string shown(double v) {
    std::string s = std::to_string(v);
    while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
        const bool dot = s.back() == '.';
        s.pop_back();
        if (dot) break;
    }
    return s;
}

// Empty segments are dropped, so "/List//2/" gives List and 2, and an empty path gives no
// segments.
std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t slash = path.find('/', at);
        const std::string part = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        if (!part.empty()) out.push_back(part);
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    return out;
}

// At most eight digits count as an index, so stoi cannot overflow an int. Longer runs of digits
// are treated as names.
bool isIndex(const std::string& s) {
    return !s.empty() && s.size() < 9 && s.find_first_not_of("0123456789") == std::string::npos;
}

// `next` is the segment to match below `t`; once all are used, `t` is the answer. A segment of
// digits is only tried as an index, never as a name.
engine::GameObject* resolve(engine::Transform* t, const std::vector<std::string>& parts, std::size_t next) {
    if (!t || !t->gameObject()->activeInHierarchy()) return nullptr;
    if (next == parts.size()) return t->gameObject();
    const std::string& part = parts[next];
    if (isIndex(part)) {
        const int i = std::stoi(part);
        return i < t->childCount() ? resolve(t->GetChild(i), parts, next + 1) : nullptr;
    }
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->name() == part)
            if (engine::GameObject* found = resolve(t->GetChild(i), parts, next + 1)) return found;
    return nullptr;
}

} // namespace

bool ScriptNumber(const std::string& text, double lo, double hi, float& out, std::string& error,
                  const std::string& what) {
    double v = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars does not accept a leading plus sign, so it is stepped over.
    if (!text.empty() && text.front() == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, v);
    if (text.empty() || ec != std::errc() || end != last) {
        error = what + " must be a number, got '" + text + "'";
        return false;
    }
    // from_chars also reads "inf" and "nan", and a NaN would pass both range comparisons below.
    if (!std::isfinite(v)) {
        error = what + " must be a finite number, got '" + text + "'";
        return false;
    }
    if (v < lo || v > hi) {
        error = what + " must be within " + shown(lo) + " .. " + shown(hi) + ", got '" + text + "'";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

engine::GameObject* FindScriptPath(engine::World& world, const std::string& path) {
    const std::vector<std::string> parts = segments(path);
    if (parts.empty()) return nullptr;
    // The first segment is compared as a name even when it is all digits. A root that matches but
    // cannot resolve the rest does not end the search.
    for (engine::GameObject* root : world.AllRoots())
        if (root->name() == parts[0])
            if (engine::GameObject* found = resolve(root->transform(), parts, 1)) return found;
    return nullptr;
}

bool ClickScriptPath(engine::World& world, const std::string& path, std::string& error) {
    engine::GameObject* target = FindScriptPath(world, path);
    if (!target) {
        error = "no object '" + path + "'";
        return false;
    }
    // The climb stops at the first button or toggle even if it refuses the press, so a disabled
    // control never passes the click on to one around it.
    for (engine::Transform* t = target->transform(); t; t = t->parent()) {
        if (auto* button = t->GetComponent<engine::ui::Button>()) {
            if (button->Press()) return true;
            break;
        }
        if (auto* toggle = t->GetComponent<engine::ui::Toggle>()) {
            if (toggle->Press()) return true;
            break;
        }
    }
    error = "'" + path + "' is not a button or toggle that can be pressed";
    return false;
}

} // namespace app

/*
 * Turns JSON text into clips and keeps them by name. `Load` reads a file and hands its text to
 * `Parse`, which passes each list entry to `readClip`, and that uses `readKeys` for the bone
 * curves and `finiteNumber` for the numbers. The helpers stop at the first fault and fill one
 * ClipError; `Parse` turns it into an error line, drops that clip and goes on. Nothing reaches a
 * library until the caller passes the result to `Add`.
 */
#include "engine/animation/ClipLibrary.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {

namespace {

using Json = nlohmann::json;

// The error text for `length` spells out this limit, so change both together.
constexpr float MaxLength = 3600.f;
// Lets times overshoot either end of the clip by rounding; accepted times are then clamped, so
// 1.00005 in a one-second clip becomes 1.
constexpr float TimeSlack = 1e-4f;

// `field` is a path inside the clip, such as `bones.Hips.rotation[2]`, and is empty when the clip
// entry itself is wrong.
struct ClipError {
    std::string field;
    std::string message;
};

// Leaves `out` untouched on failure. The bound on size also keeps the narrowing to float from
// overflowing.
bool finiteNumber(const Json& v, float& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e6) return false;
    out = static_cast<float>(d);
    return true;
}

// Reads [[t, x, y, z], ...]; false with the error filled.
bool readKeys(const Json& keys, float length, const std::string& field, std::vector<float>& times,
              std::vector<Vector3>& values, ClipError& err) {
    // `times` and `values` must come in empty: keys are appended, and the order check below
    // compares against the last time held.
    if (!keys.is_array() || keys.empty()) {
        err = {field, "expected a non-empty list of [time, x, y, z] keys"};
        return false;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Json& k = keys[i];
        std::string at = field + "[" + std::to_string(i) + "]";
        float v[4];
        // The size is tested before any index, since reading past the end of a const JSON array is
        // undefined.
        if (!k.is_array() || k.size() != 4 || !finiteNumber(k[0], v[0]) || !finiteNumber(k[1], v[1]) ||
            !finiteNumber(k[2], v[2]) || !finiteNumber(k[3], v[3])) {
            err = {at, "expected [time, x, y, z] of finite numbers"};
            return false;
        }
        if (v[0] < -TimeSlack || v[0] > length + TimeSlack) {
            err = {at, "time " + std::to_string(v[0]) + " is outside the clip"};
            return false;
        }
        // Equal times pass, so two keys may share one moment.
        if (!times.empty() && v[0] < times.back()) {
            err = {at, "keys are not in time order"};
            return false;
        }
        times.push_back(std::clamp(v[0], 0.f, length));
        values.push_back({v[1], v[2], v[3]});
    }
    return true;
}

// On failure the clip is left half filled and must be discarded. Length is read before bones and
// events because their times are checked against it.
bool readClip(const Json& c, AnimationClip& clip, ClipError& err) {
    if (!c.is_object()) {
        err = {"", "expected an object"};
        return false;
    }
    auto name = c.find("name");
    if (name == c.end() || !name->is_string() || name->get<std::string>().empty()) {
        err = {"name", "expected a non-empty text"};
        return false;
    }
    // Stored before the later checks so that `Parse` can quote the name in their errors.
    clip.name = name->get<std::string>();
    auto length = c.find("length");
    if (length == c.end() || !finiteNumber(*length, clip.length) || clip.length <= 0.f ||
        clip.length > MaxLength) {
        err = {"length", "expected seconds above 0 and at most 3600"};
        return false;
    }
    clip.loop = true;
    if (auto loop = c.find("loop"); loop != c.end()) {
        if (!loop->is_boolean()) {
            err = {"loop", "expected true or false"};
            return false;
        }
        clip.loop = loop->get<bool>();
    }
    if (auto bones = c.find("bones"); bones != c.end()) {
        if (!bones->is_object()) {
            err = {"bones", "expected an object of bone names"};
            return false;
        }
        for (auto it = bones->begin(); it != bones->end(); ++it) {
            std::string field = "bones." + it.key();
            if (it.key().empty() || !it.value().is_object()) {
                err = {field, "expected a named object with \"rotation\" and/or \"position\""};
                return false;
            }
            BoneCurve curve;
            curve.bone = it.key();
            std::vector<float> times;
            std::vector<Vector3> values;
            if (auto r = it.value().find("rotation"); r != it.value().end()) {
                if (!readKeys(*r, clip.length, field + ".rotation", times, values, err)) return false;
                for (std::size_t i = 0; i < times.size(); ++i)
                    curve.rotation.push_back({times[i], Quaternion::Euler(values[i])});
            }
            // The buffers serve both curves. Left full, they would put the rotation keys into the
            // position curve and could make a position key at time 0 look out of order.
            times.clear();
            values.clear();
            if (auto p = it.value().find("position"); p != it.value().end()) {
                if (!readKeys(*p, clip.length, field + ".position", times, values, err)) return false;
                for (std::size_t i = 0; i < times.size(); ++i)
                    curve.position.push_back({times[i], values[i]});
            }
            // `readKeys` refuses empty lists, so two empty curves mean that both fields are
            // absent.
            if (curve.rotation.empty() && curve.position.empty()) {
                err = {field, "has neither \"rotation\" nor \"position\""};
                return false;
            }
            clip.curves.push_back(std::move(curve));
        }
    }
    if (auto events = c.find("events"); events != c.end()) {
        if (!events->is_array()) {
            err = {"events", "expected a list"};
            return false;
        }
        for (std::size_t i = 0; i < events->size(); ++i) {
            const Json& e = (*events)[i];
            std::string field = "events[" + std::to_string(i) + "]";
            AnimationEvent ev;
            if (!e.is_object()) {
                err = {field, "expected an object"};
                return false;
            }
            auto t = e.find("time");
            if (t == e.end() || !finiteNumber(*t, ev.time) || ev.time < -TimeSlack ||
                ev.time > clip.length + TimeSlack) {
                err = {field + ".time", "expected a time within the clip"};
                return false;
            }
            ev.time = std::clamp(ev.time, 0.f, clip.length);
            auto f = e.find("function");
            if (f == e.end() || !f->is_string() || f->get<std::string>().empty()) {
                err = {field + ".function", "expected a non-empty text"};
                return false;
            }
            ev.functionName = f->get<std::string>();
            if (auto s = e.find("string"); s != e.end()) {
                if (!s->is_string()) {
                    err = {field + ".string", "expected a text"};
                    return false;
                }
                ev.stringParameter = s->get<std::string>();
            }
            if (auto fl = e.find("float"); fl != e.end() && !finiteNumber(*fl, ev.floatParameter)) {
                err = {field + ".float", "expected a finite number"};
                return false;
            }
            // A value written as 2.0 is a float to the JSON library and is refused. 4294967295 is
            // a valid unsigned integer but exceeds INT32_MAX, so it is refused as well.
            if (auto n = e.find("int"); n != e.end()) {
                // Compared as a double, so a huge unsigned number cannot wrap into range.
                if (!n->is_number_integer() || n->get<double>() < INT32_MIN || n->get<double>() > INT32_MAX) {
                    err = {field + ".int", "expected a whole number"};
                    return false;
                }
                ev.intParameter = static_cast<int>(n->get<int64_t>());
            }
            clip.events.push_back(std::move(ev));
        }
        // Events may be listed in any order, unlike keys. The stable sort keeps those with equal
        // times in file order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return true;
}

} // namespace

ClipFile ClipLibrary::Parse(std::string_view text, std::string_view fileName) {
    ClipFile out;
    const std::string file(fileName);
    // With exceptions switched off by the last argument, malformed text gives a discarded value to
    // test instead of a throw.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        out.errors.push_back(file + ": not valid JSON");
        return out;
    }
    if (!doc.is_object()) {
        out.errors.push_back(file + ": expected an object with \"skeleton\" and \"clips\"");
        return out;
    }
    // A missing or non-text skeleton is no error; the field stays empty.
    if (auto s = doc.find("skeleton"); s != doc.end() && s->is_string()) out.skeleton = s->get<std::string>();
    auto clips = doc.find("clips");
    if (clips == doc.end() || !clips->is_array()) {
        out.errors.push_back(file + ": clips: expected a list");
        return out;
    }
    std::set<std::string> names;
    for (std::size_t i = 0; i < clips->size(); ++i) {
        auto clip = std::make_shared<AnimationClip>();
        ClipError err;
        std::string where = file + ": clips[" + std::to_string(i) + "]";
        bool ok = readClip((*clips)[i], *clip, err);
        if (!clip->name.empty()) where += " ('" + clip->name + "')";
        // Only clips that passed claim a name, so a broken `Walk` doesn't block a later good one.
        // Among good ones the first stays, whereas `Add` lets the last win.
        if (ok && !names.insert(clip->name).second) {
            ok = false;
            err = {"name", "another clip has this name"};
        }
        if (!ok) {
            // Gives for example `a.json: clips[2] ('Run').length: expected seconds above 0 and at
            // most 3600; clip left out`.
            out.errors.push_back(where + (err.field.empty() ? "" : "." + err.field) + ": " + err.message +
                                 "; clip left out");
            continue;
        }
        out.clips.push_back(std::move(clip));
    }
    return out;
}

ClipFile ClipLibrary::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ClipFile out;
        out.errors.push_back(path + ": cannot be read");
        return out;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string name = path;
    // Error lines from `Parse` carry just the last path part: `data/walk.json` becomes
    // `walk.json`.
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    return Parse(text.str(), name);
}

// Ignores `file.errors`, so callers must look at them separately. A clip of the same name is
// replaced, while pointers handed out earlier keep the old one.
void ClipLibrary::Add(const ClipFile& file) {
    for (const ClipPtr& c : file.clips)
        clips_[c->name] = c;
}

ClipPtr ClipLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

} // namespace engine

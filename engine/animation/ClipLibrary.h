#pragma once
// Animation clips read from JSON data files. A file holds clips for one skeleton:
//
//   { "skeleton": "Humanoid",
//     "clips": [ { "name": "Walk", "length": 1.0, "loop": true,
//                  "bones": { "mixamorig:LeftUpLeg": { "rotation": [[0, -25, 0, 0], [0.5, 25, 0, 0]],
//                                                      "position": [[0, 0, 0.95, 0]] } },
//                  "events": [ { "time": 0.5, "function": "OnFootstep",
//                                "string": "", "float": 0, "int": 0 } ] } ] }
//
// A rotation key is [time, x, y, z] in Euler degrees (applied as the engine's Quaternion::Euler),
// a position key [time, x, y, z] in metres, both in the bone's local space; keys in time order
// within [0, length]. "loop" defaults to true; an event's "string", "float" and "int" are optional.
//
// The file is outside input: every problem becomes one line naming the file, the clip and the
// field, and the clip it is in is left out; the other clips load.
#include "engine/animation/AnimationClip.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ClipFile {
    std::string skeleton;
    std::vector<ClipPtr> clips;
    std::vector<std::string> errors;
};

class ClipLibrary {
public:
    // Parses file text; `fileName` only names the file in the error lines.
    static ClipFile Parse(std::string_view text, std::string_view fileName);
    // Reads and parses a file; a file that cannot be read is one error.
    static ClipFile Load(const std::string& path);

    // Clips by name.
    void Add(const ClipFile& file);
    ClipPtr Find(std::string_view name) const;
    std::size_t size() const { return clips_.size(); }

private:
    std::map<std::string, ClipPtr, std::less<>> clips_;
};

} // namespace engine

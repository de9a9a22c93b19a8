#pragma once
// Reading a script's arguments: numbers that must be finite and within a sane span, and UI
// paths that, like the test driver's, take a child index where a name is not enough.
#include <string>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace app {

// A finite number within [lo, hi]; else false with the reason ("DYAW must be within ...").
bool ScriptNumber(const std::string& text, double lo, double hi, float& out, std::string& error,
                  const std::string& what);

// The active object at a path of segments separated by '/': the first names a scene root,
// each next one names a child or, when all digits, is a child index ("List/2/Buy"). Where
// several siblings share a name, each is tried in order until the rest of the path resolves.
engine::GameObject* FindScriptPath(engine::World& world, const std::string& path);

// The script's click: the nearest button or toggle from the node at `path` up is pressed (a
// toggle flips). False with the reason when there is no such node or nothing to press.
bool ClickScriptPath(engine::World& world, const std::string& path, std::string& error);

} // namespace app

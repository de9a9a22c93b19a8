#pragma once
// Building blocks of the three maps: the map basics (systems, UI, counters), a palette, and
// static pieces made of primitive meshes that carry their collider and their navigation role
// in one call, so every map is laid out the same way.
#include "content/ui/SceneUi.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content {

// What a static piece is to the walkers.
enum class Nav {
    None,     // decoration above head height or too small to matter
    Walkable, // ground the navigation mesh is baked from
    Block,    // its footprint is cut out of the navigation mesh
};

// The start step, deferred calls, the UI root with its counters and the coin bursts.
SceneUi BuildMapBasics();

// A static primitive under `parent` at a local pose, coloured, with the collider that fits
// its shape (box for cubes and planes, capsule for cylinders, sphere for spheres) unless
// `collider` is false, and the navigation role asked for.
engine::GameObject* Piece(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                          engine::Vector3 position, engine::Vector3 scale, engine::Color color, Nav nav,
                          bool collider = true, engine::Vector3 euler = {});
// Fields beyond the map's edge out to the horizon, just below the ground; not walkable.
engine::GameObject* Backdrop(engine::Color color);
// An empty named object (a group, a point the game looks up) at a local pose.
engine::GameObject* Group(const std::string& name, engine::Transform* parent, engine::Vector3 position = {},
                          engine::Vector3 euler = {});

// A flat strip of ground (path, road, field) laid just above the grass so it shows; walkable.
engine::GameObject* Strip(const std::string& name, engine::Transform* parent, engine::Vector3 center,
                          engine::Vector2 size, engine::Color color, float lift = 0.02f, float yaw = 0.f);
// A tree: trunk and a two-tier crown; blocks at the trunk.
engine::GameObject* Tree(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                         float height = 4.f);
// A wooden fence from `a` to `b` (posts every ~2.5 m and two rails); blocks along its length.
engine::GameObject* Fence(const std::string& name, engine::Transform* parent, engine::Vector3 a,
                          engine::Vector3 b);
// A house: walls, a door, windows and a gable roof along its width; blocks its footprint.
// Faces -z (its door side) before `yaw`.
engine::GameObject* House(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                          engine::Vector3 size, engine::Color wall, engine::Color roof, float yaw = 0.f);

// A street lamp: a pole with its lamp hanging towards -z; the lamp shares the map's lamp
// material, so it lights up at night.
engine::GameObject* LampPost(const std::string& name, engine::Transform* parent, engine::Vector3 position);

namespace palette {
inline constexpr engine::Color Grass{0.42f, 0.62f, 0.28f, 1};
inline constexpr engine::Color DarkGrass{0.33f, 0.52f, 0.22f, 1};
inline constexpr engine::Color Dirt{0.74f, 0.60f, 0.42f, 1};
inline constexpr engine::Color BareEarth{0.56f, 0.42f, 0.28f, 1};
inline constexpr engine::Color Asphalt{0.28f, 0.28f, 0.30f, 1};
inline constexpr engine::Color Sidewalk{0.70f, 0.69f, 0.66f, 1};
inline constexpr engine::Color RoadLine{0.95f, 0.92f, 0.80f, 1};
inline constexpr engine::Color Wood{0.58f, 0.40f, 0.23f, 1};
inline constexpr engine::Color DarkWood{0.38f, 0.25f, 0.15f, 1};
inline constexpr engine::Color Rope{0.88f, 0.80f, 0.56f, 1};
inline constexpr engine::Color TileRoof{0.72f, 0.26f, 0.18f, 1};
inline constexpr engine::Color ZincRoof{0.62f, 0.66f, 0.70f, 1};
inline constexpr engine::Color Plaster{0.93f, 0.90f, 0.82f, 1};
inline constexpr engine::Color Window{0.22f, 0.30f, 0.38f, 1};
inline constexpr engine::Color Water{0.18f, 0.45f, 0.62f, 1};
inline constexpr engine::Color Tarpaulin{0.16f, 0.36f, 0.78f, 1};
inline constexpr engine::Color BoothBlue{0.18f, 0.50f, 0.72f, 1};
inline constexpr engine::Color StallYellow{0.96f, 0.78f, 0.25f, 1};
inline constexpr engine::Color AwningOrange{0.95f, 0.45f, 0.15f, 1};
inline constexpr engine::Color White{0.96f, 0.96f, 0.94f, 1};
inline constexpr engine::Color Trunk{0.45f, 0.30f, 0.18f, 1};
inline constexpr engine::Color Leaves{0.20f, 0.50f, 0.22f, 1};
inline constexpr engine::Color LightLeaves{0.32f, 0.60f, 0.26f, 1};
inline constexpr engine::Color Rice{0.62f, 0.74f, 0.30f, 1};
} // namespace palette

} // namespace content

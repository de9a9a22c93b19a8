#pragma once
// The looks a map's clock drives: four period looks (sky picture, fog, ground and background
// colours, sun, ambient light, lamps), the materials the map's pieces share so one colour
// change reaches every ground or lamp piece, and the clock object itself.
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <initializer_list>
#include <memory>
#include <string>

class Bed;
class Clock;
class DailyFireworks;
class DayNightSystem;
class Rain;
namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace content {

struct PlayerRig;
struct SceneUi;

// Real seconds of a game day on the maps: 24 minutes, an hour a minute, so the evening and the
// night's fireworks window last long enough to be lived in.
inline constexpr float MapDayLength = 24.f * 60.f;

// The lamp and window material of the map being built (made on first use in each build).
const std::shared_ptr<engine::Material>& MapLampMaterial();
// Starts a map's set of shared materials (called by the map basics).
void BeginMapMaterials();

// The map's clock, with its looks built from the map's ground and backdrop pieces (their
// materials become the shared ground and background materials) and its sun. Switches fog on.
DayNightSystem* BuildDayNight(engine::GameObject* ground, engine::GameObject* backdrop);

// A round wall clock at a pose, its face towards the pose's -z, hands following `timer`.
Clock* BuildWallClock(const std::string& name, engine::Transform* parent, engine::Vector3 position, float yaw,
                      DayNightSystem* timer);

// The map's rain: hidden at first, hung from the player's rig, switched by the settings.
Rain* BuildRain(const SceneUi& ui, const PlayerRig& rig);
// The nightly show over `launchers` points (each gets a launcher offering "Nyalakan").
DailyFireworks* BuildFireworks(engine::Transform* parent, DayNightSystem* timer,
                               std::initializer_list<engine::Vector3> launchers);
// A bed at a pose (its head towards the pose's +z) with the sleeping figure, its view camera,
// the sleep effect and the spot the player stands on after waking (at the bed's -x side).
Bed* BuildBed(const std::string& name, engine::Transform* parent, engine::Vector3 position, float yaw);

} // namespace content

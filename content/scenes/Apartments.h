#pragma once
// The apartments of the village and the town, and the swinging door the enterable buildings
// carry. Each apartment is a two-storey block whose ground-floor flat can be bought at the sign
// in front of its door: the outside shell, and a room with a bed, a table with chairs, a window
// and a wardrobe that replaces the shell while the player is inside.
#include "engine/core/Math.h"

#include <string>

class Apartment;
class Door;
namespace engine {
class Transform;
}

namespace content {

struct ApartmentLook {
    std::string key;  // its key in UserData.OwnedApartments
    std::string name; // the sign's popup title
    int price = 0;
    engine::Color walls;
    engine::Color roof;
};

// An apartment facing -z before `yaw`, 9 m wide and 8 m deep, its sign 3 m in front of the door.
Apartment* BuildApartment(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                          float yaw, const ApartmentLook& look);
// A door leaf hinged on its left edge that swings out as the player comes within its trigger,
// `width` wide and facing -z; the trigger reaches 3 m out in front.
Door* BuildDoor(const std::string& name, engine::Transform* parent, engine::Vector3 position, float width,
                float height);

// The flats of each map.
void BuildKampungApartments();
void BuildKotaApartments();

} // namespace content

#pragma once
// The season pass's gift boxes on a map: two looks of wrapped box whose lid springs open, the
// confetti of an opened box, and the map's spawner with its places.
#include "engine/core/Math.h"
#include "engine/scene/Template.h"

#include <vector>

namespace engine {
class Transform;
}
class GiftBoxSpawner;

namespace content {

engine::Template GiftBoxTemplate(engine::Color wrap, engine::Color ribbon);
engine::Template GiftOpenFXTemplate();
// The spawner of map `mapIdx` (0 the grounds, 1 the village, 2 the town) with a place at each
// position; the flying icon of an opened box lands on `giftButton`.
GiftBoxSpawner* BuildGiftBoxes(int mapIdx, const std::vector<engine::Vector3>& places,
                               engine::Transform* giftButton);

} // namespace content

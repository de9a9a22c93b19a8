#pragma once
// The pond of a business site and the registry of the sites, as the pond map's editor would
// set them up: the pond frame with its visual parents, water surface, ground carver and fish
// area, the default skin, chair and roof, and the model lookup the pond builds its pieces from.
#include "engine/core/Math.h"
#include "engine/scene/Template.h"

class Lumbo;
class LumboManager;

namespace engine {
class Transform;
}

namespace content {

// The models the ponds build from items (border pieces, chairs, roofs, swimmers).
void InstallLumboModels();
// The water surface (10 m across at scale 1) and the ground carver of a pond.
engine::Template PondWaterTemplate();
engine::Template PondCarverTemplate();
// Builds the pond "Lumbo" of site `idx` under `site` at a local position, on a grid of
// `columns` x `rows` cells. Fields are set before its creation calls run.
Lumbo* BuildPond(engine::Transform* site, engine::Vector3 localPosition, int columns, int rows, int idx);

} // namespace content

#pragma once
// One choice of a villager's look part: a name and the meshes its renderers take, in order.
#include "engine/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

struct SkinObject {
    std::string Name;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
};

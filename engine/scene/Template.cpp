#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject* Instantiate(const Template& tmpl, Transform* parent) {
    if (!tmpl.build) {
        Log::Error("Cannot instantiate an empty template" +
                   (tmpl.name.empty() ? "" : " '" + tmpl.name + "'"));
        return nullptr;
    }
    World& world = World::Current();
    world.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = tmpl.build(parent);
    } catch (const std::exception& e) {
        Log::Error("Template '" + tmpl.name + "' failed to build: " + e.what());
    }
    world.EndBuild();
    return root;
}

} // namespace engine

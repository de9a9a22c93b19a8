#include "content/scenes/Scenes.h"

namespace content {

void RegisterScenes(engine::World& world) {
    world.RegisterScene(BootSceneIndex, "Boot", &BuildBootScene);
}

} // namespace content

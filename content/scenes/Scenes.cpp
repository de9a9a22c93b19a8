#include "content/scenes/Scenes.h"

namespace content {

void NameLayers(engine::World& world) {
    world.layers().SetName(8, "MotorWay");
    world.layers().SetName(9, "Player");
}

void RegisterScenes(engine::World& world) {
    NameLayers(world);
    world.RegisterScene(BootSceneIndex, "Boot", &BuildBootScene);
    world.RegisterScene(LumboSceneIndex, "Lumbo", &BuildLumboScene);
    world.RegisterScene(KampungSceneIndex, "Kampung", &BuildKampungScene);
    world.RegisterScene(KotaSceneIndex, "Kota", &BuildKotaScene);
    world.RegisterScene(CloudSaveTestSceneIndex, "GPGSTest", &BuildCloudSaveTestScene);
    world.RegisterScene(CharacterShowcaseSceneIndex, "Characters", &BuildCharacterShowcaseScene);
}

} // namespace content

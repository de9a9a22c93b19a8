#include "content/scenes/Scenes.h"

#include "content/art/ItemIcons.h"
#include "content/audio/MapSounds.h"

namespace content {

void NameLayers(engine::World& world) {
    world.layers().SetName(8, "MotorWay");
    world.layers().SetName(9, "Player");
}

void RegisterScenes(engine::World& world) {
    NameLayers(world);
    // The item pictures are drawn on a worker while the splash runs and registered before a map
    // is built (the maps hold every screen with item slots), so no slot shows the placeholder.
    art::PrepareItemIcons();
    PrepareMapSounds();
    auto withIcons = [](void (*build)()) {
        return [build] {
            art::RegisterItemIcons();
            build();
        };
    };
    world.RegisterScene(BootSceneIndex, "Boot", &BuildBootScene);
    world.RegisterScene(LumboSceneIndex, "Lumbo", withIcons(&BuildLumboScene));
    world.RegisterScene(KampungSceneIndex, "Kampung", withIcons(&BuildKampungScene));
    world.RegisterScene(KotaSceneIndex, "Kota", withIcons(&BuildKotaScene));
    world.RegisterScene(CloudSaveTestSceneIndex, "GPGSTest", &BuildCloudSaveTestScene);
    world.RegisterScene(CharacterShowcaseSceneIndex, "Characters", &BuildCharacterShowcaseScene);
    world.RegisterScene(OutfitShowcaseSceneIndex, "Outfits", &BuildOutfitShowcaseScene);
}

} // namespace content

#pragma once
// A third-person copy of the player for where the player is seen sitting (the boat, later the
// motorbike and the bed). It wears the player's outfit and, while in use, carries the rain
// effect that otherwise follows the player rig.
//
//   Sync()          takes the rain effect, then the player's outfit once it is known
//   SyncOut()       gives the rain effect back to the player rig
//   SetSkin(skin)   wears an outfit
//
// A doll whose object is inactive cannot run its routine: Sync then copies the outfit at once
// (when known) instead of waiting, and is never left "syncing".
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class PlayerSkin;
class PlayerController;
namespace engine {
class Animator;
}

class PlayerDoll : public engine::Component {
    ENGINE_TYPE(PlayerDoll)

public:
    engine::Handle<engine::Animator> ThirdPersonAnimator;
    engine::Handle<engine::Transform> TPBody;
    engine::Handle<engine::Transform> TPAnimRoot;
    const PlayerSkin* currentSkin = nullptr;
    engine::Handle<PlayerController> Player;
    bool Synching = false;

    void Sync();
    void SyncOut();
    void SetSkin(const PlayerSkin* skin);

    void OnDisable() override;

private:
    engine::Routine ISync();
    void takeRain();
    // Copies the player's outfit if it differs; false while the player's outfit is unknown.
    bool copySkin();
};

#pragma once
// Puts the player at the map's entry point for the side it came from: two frames after start,
// the message "LumboPos" (true: the town side, false: the village side) chooses between the two
// spawn points. Without the message the player stays where the scene placed it. The message
// stays, so every later map with a spawn position uses the last side sent.
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class PlayerController;

namespace Rivadan::Gameplay {

class PlayerSpawnPosition : public engine::Component {
    ENGINE_TYPE(PlayerSpawnPosition)

public:
    static constexpr const char* MessageKey = "LumboPos";

    engine::Handle<engine::Transform> KampungSpawnPos;
    engine::Handle<engine::Transform> KotaSpawnPos;
    engine::Handle<PlayerController> Player;

    void Awake() override;
    void Start() override;
    void GotoCity();
    void GotoVillage();

private:
    engine::Routine IStart();
};

} // namespace Rivadan::Gameplay

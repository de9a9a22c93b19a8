#pragma once
// A building the player can enter and leave ("Masuk" / "Keluar"). Entering shows the room and
// switches to first person at once, then three frames later moves the player to the inside spawn
// point and hides the outside shell; leaving moves the player out, shows the shell and hides the
// room, and keeps the view. A second press within a second of real time is ignored. Not saved:
// every scene starts outside. Transcript: "apartment-enter NAME", "apartment-leave NAME" (NAME the
// building, the doorway's parent).
#include "Scripts/Manager/IInteractable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class PlayerController;

class Apartment : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(Apartment)

public:
    static constexpr float COOLDOWN_SECONDS = 1;
    static constexpr int ENTER_FRAMES = 3;

    bool IsInside = false;
    engine::Handle<engine::GameObject> Building;
    engine::Handle<engine::GameObject> Room;
    engine::Handle<engine::Transform> OutsideSpawnPoint;
    engine::Handle<engine::Transform> InsideSpawnPoint;
    engine::Handle<PlayerController> Player;
    float lastTPTime = -COOLDOWN_SECONDS;

    std::string InteractLabel() const override { return IsInside ? "Keluar" : "Masuk"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::InteractObject;
    }
    void Interact() override;

private:
    void snapPlayer(const engine::Transform* point);
    // The building it belongs to, for the transcript.
    std::string name() const;
};

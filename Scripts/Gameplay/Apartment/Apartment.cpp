/*
 * Interact flips IsInside and takes one of two paths: leaving finishes within the call, while
 * entering is split, with the move and the hiding of the shell left to a delayed callback. Both
 * paths move the player through snapPlayer, so Player is looked up before either starts.
 */
#include "Scripts/Gameplay/Apartment/Apartment.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Manager/InteractionManager.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"

void Apartment::Interact() {
    const float now = engine::Time::realtimeSinceStartup();
    // lastTPTime starts at minus the cooldown, so even a press at time 0 passes: 0 - (-1) is 1,
    // which is not below 1.
    if (now - lastTPTime < COOLDOWN_SECONDS) return;
    lastTPTime = now;
    if (!Player) Player = Instance::Find<PlayerController>();
    if (auto* manager = Instance::Find<Rivadan::Interaction::InteractionManager>())
        manager->RemoveInteraction(this);

    if (IsInside) {
        snapPlayer(OutsideSpawnPoint.Get());
        IsInside = false;
        if (Building) Building->SetActive(true);
        if (Room) Room->SetActive(false);
        engine::Transcript::Write("apartment-leave " + name());
        return;
    }
    if (Room) Room->SetActive(true);
    if (PlayerController* player = Player.Get()) player->SwitchPOV(true);
    IsInside = true;
    engine::Transcript::Write("apartment-enter " + name());
    // The callback runs frames later, so it resolves a handle and does nothing once the apartment
    // is gone.
    engine::Handle<Apartment> self(this);
    Delay::Frames(
        this,
        [self] {
            Apartment* a = self.Get();
            if (!a) return;
            a->snapPlayer(a->InsideSpawnPoint.Get());
            if (a->Building) a->Building->SetActive(false);
        },
        ENTER_FRAMES);
}

std::string Apartment::name() const {
    const engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->name() : gameObject()->name();
}

void Apartment::snapPlayer(const engine::Transform* point) {
    PlayerController* player = Player.Get();
    // Without a player or spawn point only the move is skipped; the callers still switch shell and
    // room.
    if (!player || !point) return;
    // Hidden for the move, so nothing of it is seen or touched on the way.
    engine::GameObject* top = player->transform()->root()->gameObject();
    top->SetActive(false);
    player->Snap(point->position(), point->rotation());
    top->SetActive(true);
}

/*
 * Opens when the player enters the trigger, then polls a wider box to decide when to close.
 * PlayerNearby is both the open state and the switch for the polling, so a closed door does no
 * checks.
 */
#include "Scripts/Gameplay/Door.h"

#include "Scripts/Controller/PlayerController.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "framework/instance/Instance.h"

void Door::Start() {
    if (auto* player = Instance::Find<PlayerController>()) Player = player->transform();
    col = GetComponent<engine::BoxCollider>();
    if (engine::BoxCollider* box = col.Get()) {
        engine::Bounds local;
        local.center = box->center;
        local.extents = box->size * 0.5f;
        // The box is fixed in world space here, so the check does not follow a door object that
        // moves later.
        checkBounds = local.Transformed(transform()->localToWorldMatrix());
        // Extents are half sizes: adding 2 on each axis widens the box by 4 in all.
        checkBounds.extents = checkBounds.extents + engine::Vector3{MARGIN / 2, MARGIN / 2, MARGIN / 2};
    }
}

void Door::OnTriggerEnter(engine::Collider* other) {
    engine::Transform* player = Player.Get();
    // Comparing roots lets a collider on any part of the player's hierarchy open the door.
    if (!player || !other || other->transform()->root() != player->root()) return;
    if (!PlayerNearby) setOpen(true);
}

void Door::Update() {
    if (!PlayerNearby) return;
    CheckTime += engine::Time::deltaTime();
    if (CheckTime < CHECK_SECONDS) return;
    engine::Transform* player = Player.Get();
    if (!player || !player->gameObject()->activeInHierarchy() || !checkBounds.Contains(player->position()))
        setOpen(false);
    CheckTime = 0;
}

void Door::setOpen(bool open) {
    PlayerNearby = open;
    if (engine::Animator* anim = Anim.Get()) anim->SetBool("Open", open);
    engine::Transcript::Write((open ? "door-open " : "door-close ") + gameObject()->name());
}

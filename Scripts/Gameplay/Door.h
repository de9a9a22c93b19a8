#pragma once
// A door that opens as the player walks into its trigger and closes once the player has gone:
// every half second while open it checks that the player is still within 2 m of the trigger box
// (and shown); if not, it closes. Drives the animator bool "Open". Transcript: "door-open NAME",
// "door-close NAME".
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class Door : public engine::Component {
    ENGINE_TYPE(Door)

public:
    static constexpr float CHECK_SECONDS = 0.5f;
    static constexpr float MARGIN = 4; // added to each dimension of the trigger's bounds

    engine::Handle<engine::Animator> Anim;
    engine::Handle<engine::BoxCollider> col;
    engine::Bounds checkBounds;
    bool PlayerNearby = false;
    float CheckTime = 0;
    engine::Handle<engine::Transform> Player;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    void setOpen(bool open);
};

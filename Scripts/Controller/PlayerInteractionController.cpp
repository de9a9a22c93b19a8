/*
 * Looks for something the player can use and keeps the interaction manager's offers in step with
 * it. FixedUpdate chooses where to look from, the camera in first person and the body otherwise,
 * and CheckInteraction tries the colliders nearby before casting ahead. OnHitStart tests an object
 * and adds its offer, OnHitEnd withdraws it, and LastCol carries the object between probes so its
 * offer can be taken back.
 */
#include "Scripts/Controller/PlayerInteractionController.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Manager/InteractionManager.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

using namespace engine;
using Rivadan::Interaction::IInteractable;
using Rivadan::Interaction::InteractionManager;

namespace {
// The one action every probed offer runs.
void interactWith(IInteractable* target) {
    if (target) target->Interact();
}
} // namespace

int32_t PlayerInteractionController::ProbeMask() {
    return Physics::AllLayers & ~int32_t(LayerMask::GetMask({"MotorWay"}));
}

void PlayerInteractionController::Awake() {
    playerController = GetComponent<PlayerController>();
}

void PlayerInteractionController::Start() {
    interactionManager = Instance::Find<InteractionManager>();
    menuManager = Instance::Find<Velkor::UI::MenuManager>();
}

void PlayerInteractionController::FixedUpdate() {
    PlayerController* player = playerController.Get();
    if (player && player->Riding) return;
    detectTime += Time::fixedDeltaTime();
    // Summed float steps can end a hair below 0.25; the tolerance keeps the probe from slipping a
    // whole step.
    if (detectTime < DetectInterval - 1e-5f) return;
    Vector3 position, direction;
    Transform* cam = Cam.Get();
    if (player && player->IsFirstPerson && cam) {
        position = cam->position();
        direction = cam->forward();
    } else {
        position = transform()->position() + Vector3::up();
        direction = transform()->forward();
    }
    CheckInteraction(position, direction);
    detectTime = 0;
}

void PlayerInteractionController::CheckInteraction(Vector3 position, Vector3 direction) {
    const int32_t mask = ProbeMask();
    for (Collider* c : Physics::OverlapSphere(position, RayRadius, mask, QueryTriggerInteraction::Collide)) {
        GameObject* other = c->gameObject();
        // This call tests the object and already adds its offer. When it is also the last object,
        // the withdrawal below removes that offer again, hence the second OnHitStart.
        if (!OnHitStart(other)) continue;
        if (GameObject* last = LastCol.Get()) OnHitEnd(last);
        OnHitStart(other);
        LastCol = other;
        return;
    }
    RaycastHit hit;
    if (Physics::SphereCast(position, RayRadius, direction, hit, RayDistance, mask,
                            QueryTriggerInteraction::Collide)) {
        if (GameObject* last = LastCol.Get()) OnHitEnd(last);
        OnHitStart(hit.gameObject());
        LastCol = hit.gameObject();
    } else if (GameObject* last = LastCol.Get()) {
        OnHitEnd(last);
        LastCol.Reset();
    } else {
        LastCol.Reset();
    }
}

bool PlayerInteractionController::OnHitStart(GameObject* other) {
    Velkor::UI::MenuManager* menus = menuManager.Get();
    // True without an offer makes CheckInteraction stop at this object and withdraw the previous
    // one.
    if (menus && menus->HasMenuShowed()) return true;
    IInteractable* target = IInteractable::Of(other);
    if (!target || !target->Interactable()) return false;
    if (auto* manager = interactionManager.Get())
        manager->AddInteraction(interactWith, target, target->InteractLabel(), target->InteractType());
    return true;
}

void PlayerInteractionController::OnHitEnd(GameObject* other) {
    // Interactable() is not asked here, so an object that became unusable still loses its offer.
    IInteractable* target = IInteractable::Of(other);
    if (!target) return;
    if (auto* manager = interactionManager.Get()) manager->RemoveInteraction(target);
}

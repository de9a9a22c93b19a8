/*
 * Turns a villager by tween and plays its animation states. The turning methods all end in
 * RotateTo, which replaces the turn in progress, so two turns never pull at one transform. Init
 * must run before the first turn, because it records the rotation that RotateToDefaultRotation
 * returns to.
 */
#include "Scripts/NPC/NPC.h"

#include "Scripts/Controller/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "framework/instance/Instance.h"

using namespace engine;

void NPC::Init() {
    DefaultRotation = transform()->rotation();
}

void NPC::OnDestroy() {
    RotateTween.Kill();
}

Quaternion NPC::FlatLook(Vector3 from, Vector3 to, Quaternion fallback) {
    Vector3 d{to.x - from.x, 0, to.z - from.z};
    // Points less than 0.0001 apart on the ground give no usable direction.
    if (d.SqrMagnitude() < 1e-8f) return fallback;
    return Quaternion::LookRotation(d, Vector3::up());
}

void NPC::RotateToPlayer() {
    LastRotation = transform()->rotation();
    auto* player = Instance::Find<PlayerController>();
    // Without a player the villager keeps its present rotation, and a turn under way still stops.
    if (!player) {
        RotateTo(transform()->rotation());
        return;
    }
    RotateTo(FlatLook(transform()->position(), player->transform()->position(), transform()->rotation()));
}

void NPC::RotateToLastRotation() {
    RotateTo(LastRotation);
}

void NPC::RotateToDefaultRotation() {
    RotateTo(DefaultRotation);
}

void NPC::RotateTo(Quaternion rotation) {
    RotateTween.Kill();
    const Quaternion start = transform()->rotation();
    // Once the transform is gone, the handle makes the remaining steps do nothing.
    Handle<Transform> t(transform());
    RotateTween = TweenManager::Current()
                      .FromTo(
                          [t, start, rotation](float k) {
                              if (Transform* tr = t.Get())
                                  tr->SetRotation(Quaternion::Lerp(start, rotation, k));
                          },
                          0.f, 1.f, TurnSeconds)
                      .SetTarget(transform());
}

void NPC::Play(const std::string& stateName) {
    Animator* anim = Anim.Get();
    if (!anim || stateName.empty()) return;
    // A state already playing is not started over.
    if (anim->GetCurrentAnimatorStateInfo(0).IsName(stateName)) return;
    if (!anim->HasState(0, stateName)) return; // a conversation naming a pose this rig lacks
    // In the middle of a blend the state is set at once instead of starting a second cross-fade.
    if (anim->IsInTransition(0))
        anim->Play(stateName, 0);
    else
        anim->CrossFade(stateName, FadeSeconds, 0);
}

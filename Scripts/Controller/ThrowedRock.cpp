/*
 * Ends a rock by age or by contact, whichever comes first; running out of time leaves no effect,
 * sound or transcript line.
 */
#include "Scripts/Controller/ThrowedRock.h"

#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"

using namespace engine;

void ThrowedRock::Update() {
    lifetime += Time::deltaTime();
    if (lifetime >= Lifetime) Destroy(gameObject());
}

void ThrowedRock::OnCollisionEnter(const Collision& collision) {
    // Should another contact arrive before the rock is gone, it leaves no second effect, sound or
    // transcript line.
    if (hit_) return;
    hit_ = true;
    Vector3 at = transform()->position();
    if (Instance::Has<AudioManager>()) AudioManager::Play3D("Stone_Impact", at);
    if (HitFX)
        if (GameObject* fx = Instantiate(HitFX))
            fx->transform()->SetPositionAndRotation(at, transform()->rotation());
    Transcript::Write(std::string("rock-hit ") + (collision.gameObject ? collision.gameObject->name() : "?"));
    Destroy(gameObject());
}

/*
 * Counts a cooldown down in Update and throws on the F key or on a call to ThrowRock, which tests
 * the skill and the cooldown itself, so callers need not. Start looks up the data that ThrowRock
 * tests and sets the button's first state from it.
 */
#include "Scripts/Controller/PlayerAttackController.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Data/OtherData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

using namespace engine;

namespace {
void play(const std::string& clip, Vector3 at, bool positioned) {
    if (!Instance::Has<AudioManager>()) return;
    if (positioned)
        AudioManager::Play3D(clip, at);
    else
        AudioManager::Play(clip);
}
} // namespace

void PlayerAttackController::Awake() {
    Instance::Set(this);
}

void PlayerAttackController::Start() {
    otherData = Instance::Find<Velkor::Data::OtherData>();
    if (GameObject* button = ThrowButton.Get()) button->SetActive(otherData && otherData->CanThrowRock);
}

void PlayerAttackController::Update() {
    // May end slightly below zero; ThrowRock asks only whether it is above.
    if (ThrowTime > 0) ThrowTime -= Time::deltaTime();
    // The desktop's throw control (the on-screen "Lempar" button is a touch control).
    if (Application::platform() != RuntimePlatform::Android && Input::GetKeyDown("f")) {
        auto* menus = Instance::Find<Velkor::UI::MenuManager>();
        if (!menus || !menus->HasMenuShowed()) ThrowRock();
    }
}

void PlayerAttackController::ThrowRock() {
    // Missing data counts as a locked skill, and a refused throw hides the button as well.
    Velkor::Data::OtherData* data = otherData.Get();
    if (!data || !data->CanThrowRock) {
        if (GameObject* button = ThrowButton.Get()) button->SetActive(false);
        return;
    }
    // With ThrowRate 0.5, a press 0.3 s after a throw finds about 0.2 left and does nothing.
    if (ThrowTime > 0) return;
    ThrowTime = ThrowRate;
    play("Stone_Throw", {}, false);
    if (Animator* animator = ThirdPersonAnimator.Get())
        if (animator->HasParameter("Throw")) animator->SetTrigger("Throw");
    PlayerController* player = Player.Get();
    // An empty Player handle falls to the first-person point.
    Transform* point =
        player && !player->IsFirstPerson ? ThirdPersonThrowPoint.Get() : FirstPersonThrowPoint.Get();
    // The cooldown has started and the sound has been requested by now, even if there is no point
    // or template to throw from.
    if (!point || !Rock) return;
    GameObject* rock = Instantiate(Rock);
    if (!rock) return;
    // The rock takes this object's rotation, but its velocity follows the throw point's forward.
    rock->transform()->SetPositionAndRotation(point->position(), transform()->rotation());
    if (auto* body = rock->GetComponent<Rigidbody>()) body->SetVelocity(point->forward() * ThrowForce);
    Transcript::Write("rock-thrown");
}

/*
 * Splits a look between two transforms: yaw rotates the body itself, pitch only the camera root,
 * so the walking direction follows the yaw alone. Every pitch change, from input, Turn or the
 * tween, goes through SetPitch and its clamp. Update lets BodyMotor move the body first, then bobs
 * the camera around the local position stored in Awake.
 */
#include "Scripts/Controller/FirstPersonMotor.h"

#include "Scripts/Controller/BodyInput.h"
#include "Scripts/Data/OtherData.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

using namespace engine;

float FirstPersonMotor::SettingSensitivity(const Velkor::Data::OtherData& settings) const {
    return settings.FPCamSens;
}

void FirstPersonMotor::Awake() {
    BodyMotor::Awake();
    if (auto* cam = ViewCamera.Get()) cameraHome_ = cam->transform()->localPosition();
}

void FirstPersonMotor::SetPitch(float p) {
    pitch_ = Mathf::Clamp(p, TopClamp, BottomClamp);
    if (auto* root = CameraRoot.Get()) root->SetLocalRotation(Quaternion::Euler(pitch_, 0, 0));
}

void FirstPersonMotor::Look(Vector2 d) {
    transform()->Rotate({0, d.x, 0});
    SetPitch(pitch_ + d.y);
}

void FirstPersonMotor::Turn(float yaw, float p) {
    if (!std::isfinite(yaw) || !std::isfinite(p)) return; // a broken input never spoils the view
    transform()->Rotate({0, std::fmod(yaw, 360.f), 0});
    SetPitch(pitch_ + p);
}

Vector3 FirstPersonMotor::MoveDirection(Vector2 move, float) {
    Transform* t = transform();
    Vector3 f = t->forward(), r = t->right();
    f.y = r.y = 0;
    // Unit length whatever the input's strength, because BodyMotor already scales the speed by it:
    // a move of (0, 0.5) gives plain forward at half speed.
    return (r.Normalized() * move.x + f.Normalized() * move.y).Normalized();
}

void FirstPersonMotor::NormalizeRotation(float targetPitch) {
    float from = pitch_;
    // The handle is looked up at each step, so a tween that outlasts the body does nothing.
    Handle<FirstPersonMotor> self(this);
    TweenManager::Current()
        .FromTo(
            [self, from, targetPitch](float t) {
                if (auto* m = self.Get()) m->SetPitch(Mathf::LerpUnclamped(from, targetPitch, t));
            },
            0.f, 1.f, 1.f)
        .SetTarget(this);
}

void FirstPersonMotor::Update() {
    BodyMotor::Update();
    const float dt = Time::deltaTime();
    BodyInput* in = Input.Get();
    bool moving = in && in->isActiveAndEnabled() && in->move != Vector2{} && CanMove;
    bool sprint = moving && in->sprint;
    Shake goal = !moving ? Standing : (sprint ? Sprinting : Walking);
    float k = std::min(1.f, dt * 10.f);
    shake_.amplitude += (goal.amplitude - shake_.amplitude) * k;
    shake_.frequency += (goal.frequency - shake_.frequency) * k;
    // Adding up the phase keeps the wave unbroken while the frequency eases; total time multiplied
    // by a changing frequency would make the camera jump.
    shakeClock_ += dt * shake_.frequency;
    if (auto* cam = ViewCamera.Get())
        cam->transform()->SetLocalPosition(
            cameraHome_ + Vector3{0, float(std::sin(shakeClock_ * 2 * Mathf::PI)) * shake_.amplitude, 0});
}

#include "Scripts/UI/Billboard.h"

#include "Scripts/Lumbo/FisherManager.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"

namespace {
// How far the camera may drift (a walking camera's bob) before the label looks again (m).
constexpr float CameraDrift = 0.02f;
// How far the label may face off the camera before it turns: cos(1 degree).
constexpr float FacingCos = 0.99985f;
} // namespace

void Billboard::Start() {
    // The fisher manager names the map's camera; without one (or a scene without fishers) the
    // main camera is faced.
    if (const auto* fishers = Instance::Find<FisherManager>(); fishers && !Cam) Cam = fishers->Cam;
    if (!Cam) Cam = engine::Camera::main();
}

bool Billboard::seen() {
    if (!gathered_) {
        gathered_ = true;
        for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
            pictures_.emplace_back(r);
    }
    if (pictures_.empty()) return true;
    const int64_t last = engine::Time::frameCount() - 1;
    for (const auto& h : pictures_)
        if (const engine::Renderer* r = h.Get(); r && r->SeenSince(last)) return true;
    return false;
}

void Billboard::Update() {
    if (!seen()) {
        hidden_ = true;
        return;
    }
    if (--UpdateTime >= 0 && !hidden_) return;
    UpdateTime = 2;
    hidden_ = false;
    if (!Cam) Cam = engine::Camera::main();
    engine::Camera* cam = Cam.Get();
    if (!cam) return;
    engine::Transform* self = transform();
    const engine::Vector3 camPosition = cam->transform()->position();
    const bool sameCamera = turnedTo_ == Cam;
    if (sameCamera && labelVersion_ == self->version() &&
        (camPosition - camPosition_).SqrMagnitude() <= CameraDrift * CameraDrift)
        return;
    const engine::Vector3 toCam = camPosition - self->position();
    if (toCam.SqrMagnitude() < 1e-8f) return;
    const engine::Vector3 look = toCam.Normalized();
    if (sameCamera && engine::Vector3::Dot(self->forward(), look) >= FacingCos) {
        // Facing the camera still: only a new move of the label or the camera looks again.
        labelVersion_ = self->version();
        return;
    }
    turnedTo_ = Cam;
    camPosition_ = camPosition;
    self->SetRotation(engine::Quaternion::LookRotation(look, engine::Vector3::up()));
    labelVersion_ = self->version();
}

#include "Scripts/UI/Billboard.h"

#include "Scripts/Lumbo/FisherManager.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"

#include <cstring>

void Billboard::Start() {
    // The fisher manager names the map's camera; without one (or a scene without fishers) the
    // main camera is faced.
    if (const auto* fishers = Instance::Find<FisherManager>(); fishers && !Cam) Cam = fishers->Cam;
    if (!Cam) Cam = engine::Camera::main();
}

void Billboard::Update() {
    if (--UpdateTime >= 0) return;
    UpdateTime = 2;
    if (!Cam) Cam = engine::Camera::main();
    engine::Camera* cam = Cam.Get();
    if (!cam) return;
    engine::Transform* self = transform();
    const engine::Vector3 camPosition = cam->transform()->position();
    if (turnedTo_ == Cam && labelVersion_ == self->version() &&
        std::memcmp(&camPosition_, &camPosition, sizeof camPosition) == 0)
        return;
    turnedTo_ = Cam;
    camPosition_ = camPosition;
    engine::Vector3 toCam = camPosition - self->position();
    if (toCam.SqrMagnitude() >= 1e-8f)
        self->SetRotation(engine::Quaternion::LookRotation(toCam, engine::Vector3::up()));
    labelVersion_ = self->version();
}

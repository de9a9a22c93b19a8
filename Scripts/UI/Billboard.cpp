#include "Scripts/UI/Billboard.h"

#include "engine/scene/Transform.h"

void Billboard::Start() {
    // The fisher manager's camera is the main camera of the map.
    if (!Cam) Cam = engine::Camera::main();
}

void Billboard::Update() {
    if (--UpdateTime >= 0) return;
    UpdateTime = 2;
    if (!Cam) Cam = engine::Camera::main();
    engine::Camera* cam = Cam.Get();
    if (!cam) return;
    engine::Vector3 toCam = cam->transform()->position() - transform()->position();
    if (toCam.SqrMagnitude() < 1e-8f) return;
    transform()->SetRotation(engine::Quaternion::LookRotation(toCam, engine::Vector3::up()));
}

#include "Scripts/Gameplay/DelayInit.h"
#include "content/scenes/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace content {

void BuildBootScene() {
    using namespace engine;
    auto* systems = GameObject::Create("Systems");
    systems->AddComponent<Rivadan::Gameplay::DelayInit>();

    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::MainCameraTag);
    camera->transform()->SetPosition({0, 1.5f, -5});
    camera->transform()->SetEulerAngles({12, 0, 0});
    auto* cam = camera->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.16f, 0.42f, 0.45f, 1}; // pond teal

    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->color = {1, 0.96f, 0.88f, 1};

    // Off to the right of the view, so a mirrored picture shows at once.
    auto* crate = CreatePrimitive(PrimitiveType::Cube, "Crate");
    crate->transform()->SetPosition({1, 0.5f, 0});
    crate->transform()->SetEulerAngles({0, 30, 0});
    crate->GetComponent<MeshRenderer>()->material().SetColor({0.93f, 0.55f, 0.18f, 1});
}

} // namespace content

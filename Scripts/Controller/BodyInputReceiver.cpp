#include "Scripts/Controller/BodyInputReceiver.h"

#include "Scripts/Controller/BodyInput.h"
#include "engine/core/Application.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

using namespace engine;

void BodyInputReceiver::Update() {
    BodyInput* in = Target.Get();
    if (!in || !in->isActiveAndEnabled() || Application::platform() == RuntimePlatform::Android) return;
    in->MoveInput({Input::GetAxis("horizontal"), Input::GetAxis("vertical")});
    Vector2 look;
    if (Cursor::lockState() == CursorLockMode::Locked) look = Input::mouseDelta() * mouseScale;
    look.y = -look.y; // screen y is up; a look input's y is down
    in->LookInput(look);
    if (Input::GetKeyDown("space")) in->JumpInput(true);
    if (Input::GetKeyDown("left shift") || Input::GetKeyDown("right shift")) in->SprintInput(true);
    if (Input::GetKeyUp("left shift") || Input::GetKeyUp("right shift")) in->SprintInput(false);
}

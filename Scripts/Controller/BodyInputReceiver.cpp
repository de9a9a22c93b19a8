#include "Scripts/Controller/BodyInputReceiver.h"

#include "Scripts/Controller/BodyInput.h"
#include "engine/core/Application.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

using namespace engine;

void BodyInputReceiver::Update() {
    // The pointer's travel while it was free (and the jump a window makes as it takes the pointer
    // back) is no look: the frame the lock returns and the one after turn nothing.
    const bool locked = Cursor::lockState() == CursorLockMode::Locked;
    if (locked && !wasLocked_) settleFrames_ = 2;
    wasLocked_ = locked;
    const bool settling = locked && settleFrames_ > 0;
    if (settling) --settleFrames_;
    BodyInput* in = Target.Get();
    if (!in || !in->isActiveAndEnabled() || Application::platform() == RuntimePlatform::Android) return;
    in->MoveInput({Input::GetAxis("horizontal"), Input::GetAxis("vertical")});
    Vector2 look;
    if (locked && !settling) look = Input::mouseDelta() * mouseScale;
    look.y = -look.y; // screen y is up; a look input's y is down
    in->LookInput(look);
    if (Input::GetKeyDown("space")) in->JumpInput(true);
    if (Input::GetKeyDown("left shift") || Input::GetKeyDown("right shift")) in->SprintInput(true);
    if (Input::GetKeyUp("left shift") || Input::GetKeyUp("right shift")) in->SprintInput(false);
}

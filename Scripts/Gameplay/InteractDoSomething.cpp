#include "Scripts/Gameplay/InteractDoSomething.h"

#include "Scripts/UI/TransitionUI.h"
#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"

void InteractDoSomething::Interact() {
    engine::Transcript::Write("interact-do " + gameObject()->name());
    OnInteract.Invoke();
}

void InteractDoSomething::LoadMap(const std::string& MapName) {
    TransitionUI::LoadMap(MapName);
}

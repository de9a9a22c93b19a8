#include "Scripts/Gameplay/DelayInit.h"
#include "content/scenes/Scenes.h"

namespace content {

void BuildBootScene() {
    auto* systems = engine::GameObject::Create("Systems");
    systems->AddComponent<Rivadan::Gameplay::DelayInit>();
}

} // namespace content

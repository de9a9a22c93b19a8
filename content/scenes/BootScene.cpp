#include "content/scenes/Scenes.h"

namespace content {

void BuildBootScene() {
    engine::GameObject::Create("Systems");
}

} // namespace content

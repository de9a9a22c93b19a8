#include "Scripts/Gameplay/PlayerSpawnPosition.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "engine/core/Log.h"
#include "framework/instance/Instance.h"

namespace Rivadan::Gameplay {

void PlayerSpawnPosition::Awake() {
    Instance::Set(this);
}

void PlayerSpawnPosition::Start() {
    StartCoroutine(IStart());
}

engine::Routine PlayerSpawnPosition::IStart() {
    co_yield nullptr;
    co_yield nullptr;
    auto* messages = Instance::Find<CrossSceneMessage>();
    if (!messages || !messages->HasMessage(MessageKey)) co_return;
    const bool* townSide = messages->GetMessageAs<bool>(MessageKey);
    if (!townSide) {
        engine::Log::Warning(
            "PlayerSpawnPosition: the message \"LumboPos\" holds no side; the player stays put");
        co_return;
    }
    PlayerController* player = Player.Get();
    engine::Transform* point = *townSide ? KotaSpawnPos.Get() : KampungSpawnPos.Get();
    if (player && point) player->Respawn(point);
}

void PlayerSpawnPosition::GotoCity() {
    if (auto* messages = Instance::Find<CrossSceneMessage>()) messages->Send(MessageKey, true);
}

void PlayerSpawnPosition::GotoVillage() {
    if (auto* messages = Instance::Find<CrossSceneMessage>()) messages->Send(MessageKey, false);
}

} // namespace Rivadan::Gameplay

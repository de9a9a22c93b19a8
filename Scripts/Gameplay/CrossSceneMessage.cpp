/*
 * Keeps one message store alive across scene loads: the first instance registers itself, and later
 * ones destroy their own object. A value stays under its key until it is removed or sent again.
 */
#include "Scripts/Gameplay/CrossSceneMessage.h"

#include "framework/instance/Instance.h"

namespace Rivadan::Gameplay {

void CrossSceneMessage::Awake() {
    // The first one wins; copies carried by later scenes remove themselves.
    if (auto* existing = Instance::Find<CrossSceneMessage>(); existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance::Set(this);
    // Detached first, so that the object made persistent does not hang under a parent belonging to
    // the scene.
    transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());
}

void CrossSceneMessage::Update() {
    ActiveMessages = Messages();
}

void CrossSceneMessage::Send(const std::string& message, std::any arg) {
    MessageRefs[message] = std::move(arg);
}

// Returns a copy. An empty result may also be a message sent without a value; HasMessage tells the
// two apart.
std::any CrossSceneMessage::GetMessage(const std::string& message) const {
    auto it = MessageRefs.find(message);
    return it == MessageRefs.end() ? std::any{} : it->second;
}

std::vector<std::string> CrossSceneMessage::Messages() const {
    std::vector<std::string> keys;
    keys.reserve(MessageRefs.size());
    for (auto& [k, v] : MessageRefs)
        keys.push_back(k);
    return keys;
}

} // namespace Rivadan::Gameplay

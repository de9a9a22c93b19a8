#pragma once
// Named messages that outlive scene loads, in memory only. A value may be empty, a plain value,
// or a live object held as an engine::Handle, which reads as gone once the object is destroyed.
#include "engine/core/World.h"

#include <any>
#include <map>
#include <string>
#include <vector>

namespace Rivadan::Gameplay {

class CrossSceneMessage : public engine::Component {
    ENGINE_TYPE(CrossSceneMessage)

    std::map<std::string, std::any> MessageRefs;
    // The present keys, refreshed each frame for inspection; nothing reads it.
    std::vector<std::string> ActiveMessages;

    void Awake() override;
    void Update() override;

    void Send(const std::string& message, std::any arg);
    void Send(const std::string& message) { Send(message, std::any{}); }
    bool HasMessage(const std::string& message) const { return MessageRefs.count(message) > 0; }
    // The value, or an empty value when the key is absent.
    std::any GetMessage(const std::string& message) const;
    // The value as a T, or null when absent, empty or of another type.
    template <class T> const T* GetMessageAs(const std::string& message) const {
        auto it = MessageRefs.find(message);
        return it == MessageRefs.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    void TryRemove(const std::string& message) { MessageRefs.erase(message); }
    std::vector<std::string> Messages() const;
};

} // namespace Rivadan::Gameplay

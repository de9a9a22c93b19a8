#pragma once
// The ears of the scene, usually on the camera. With several enabled, the first one enabled
// hears; with none, nothing is heard (sources still play and are recorded).
#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
    ENGINE_TYPE(AudioListener)
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

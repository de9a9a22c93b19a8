#pragma once
// Keeps a sound to the daytime: its source is muted while the map's clock says night (the birds
// of the maps' ambience), and heard again from the morning on. Without a clock it stays heard.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class DayNightSystem;

namespace Rivadan::Gameplay {

class DayOnlySound : public engine::Component {
    ENGINE_TYPE(DayOnlySound)

public:
    engine::Handle<engine::AudioSource> Audio;

    void Update() override;

private:
    engine::Handle<DayNightSystem> clock_;
};

} // namespace Rivadan::Gameplay

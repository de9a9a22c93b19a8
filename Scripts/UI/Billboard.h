#pragma once
// A world label that faces the camera, turned every third frame only (labels are many), and
// only when the label or the camera has moved since its last turn.
// The camera is the fisher manager's, or the main camera in a scene without one.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

class Billboard : public engine::Component {
    ENGINE_TYPE(Billboard)

public:
    engine::Handle<engine::Camera> Cam;
    int UpdateTime = 0;

    void Start() override;
    void Update() override;

private:
    // What the last turn was made from: while the label's pose stays and the camera stands where
    // it stood, a new turn would give the same rotation. The camera's place is compared, not its
    // version: a player's camera is rewritten every frame while it stands still.
    engine::Handle<engine::Camera> turnedTo_;
    uint64_t labelVersion_ = 0;
    engine::Vector3 camPosition_;
};

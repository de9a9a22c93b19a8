#pragma once
// A world label that faces the camera, turned every third frame only (labels are many), and
// only when the label or the camera has moved beyond a small tolerance since its last turn.
// A label whose pictures no view took in last frame is not turned at all; one seen again is
// turned at once. (A billboard holding no renderer turns whenever it is due.)
// The camera is the fisher manager's, or the main camera in a scene without one.
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include <vector>

class Billboard : public engine::Component {
    ENGINE_TYPE(Billboard)

public:
    engine::Handle<engine::Camera> Cam;
    int UpdateTime = 0;

    void Start() override;
    void Update() override;

private:
    bool seen();

    // What the last turn was made from. While the label's pose stays and the camera stands
    // within a couple of centimetres of where it stood, a new turn is not looked for; past
    // that, the label turns once it faces more than a degree away from the camera.
    engine::Handle<engine::Camera> turnedTo_;
    uint64_t labelVersion_ = 0;
    engine::Vector3 camPosition_;
    bool hidden_ = false;
    bool gathered_ = false;
    std::vector<engine::Handle<engine::Renderer>> pictures_;
};

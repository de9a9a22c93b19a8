#pragma once
// A world label that faces the camera, turned every third frame only (labels are many).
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
};

#pragma once
// The boot scene's splash: a loading bar eased toward the progress it is given; it hands over
// to the first map once its minimum time has passed, loading is done and the bar is nearly full.
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

class SplashScreenUI : public engine::Component {
    ENGINE_TYPE(SplashScreenUI)
public:
    bool ProceedNextScene = false;
    float LoadingTime = 10;
    engine::Handle<engine::ui::Image> LoadingBar;
    int GameSceneIdx = 1;
    float LoadTime = 0;
    bool Completed = false;
    float CurrentProgress = 0;
    float TargetProgress = 0;

    void Update() override;
    void StartGame();
    void Progress(float value) { TargetProgress = value; }
};

/*
 * Advances the bar every frame until the hand-over, which sets Completed so that the scene is
 * loaded once; ProceedNextScene alone is not enough, as a target left at 0.98 or less keeps the
 * splash up.
 */
#include "Scripts/UI/SplashScreenUI.h"

#include "engine/core/Math.h"
#include "engine/core/Transcript.h"

void SplashScreenUI::Update() {
    if (Completed) return;
    const float dt = engine::Time::deltaTime();
    LoadTime += dt;
    CurrentProgress += (TargetProgress - CurrentProgress) * engine::Mathf::Clamp01(dt);
    if (LoadingBar) LoadingBar->SetFillAmount(CurrentProgress);
    if (LoadTime >= LoadingTime && ProceedNextScene && CurrentProgress > 0.98f) {
        StartGame();
        Completed = true;
    }
}

void SplashScreenUI::StartGame() {
    engine::Transcript::Write("splash-done");
    engine::SceneManager::LoadScene(GameSceneIdx);
}

/*
 * Sets up the start-up scene: the lasting helpers first, then the popups and the splash, and last
 * GameInit, which is handed the objects it works with. No start-up step is run from here; the
 * function creates the components and fills in GameInit's fields.
 */
#include "Scripts/Data/GameInit.h"
#include "Scripts/Gameplay/AdsManager.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Gameplay/DelayInit.h"
#include "Scripts/UI/SplashScreenUI.h"
#include "content/audio/SoundClips.h"
#include "content/scenes/Scenes.h"
#include "content/ui/SceneParts.h"
#include "content/ui/SceneUi.h"

namespace content {

void BuildBootScene() {
    using namespace engine;
    auto* systems = GameObject::Create("Systems");
    systems->AddComponent<Rivadan::Gameplay::DelayInit>();

    GameObject::Create("CrossSceneMessage")->AddComponent<Rivadan::Gameplay::CrossSceneMessage>();
    BuildTransition();
    Instantiate(SoundPlayerTemplate());
    GameObject::Create("AdsManager")->AddComponent<Rivadan::Gameplay::AdsManager>();

    SceneUi ui = BuildSceneUi(); // the start-up's popups, over the splash
    ui.canvas->sortOrder = 20;
    // Passed by address so that BuildSplash can hand back its text, which GameInit then receives
    // as LogText; the splash therefore has to be built first.
    ui::Text* status = nullptr;
    SplashScreenUI* splash = BuildSplash(&status);

    auto* gpg = GameObject::Create("GooglePlayData")->AddComponent<GooglePlayData>();
    auto* dev = GameObject::Create("DeveloperTools")->AddComponent<DeveloperTools>();
    auto* init = GameObject::Create("GameInit")->AddComponent<GameInit>();
    init->GPGData = gpg;
    init->DevTools = dev;
    init->SplashScreen = splash;
    init->LogText = status;
    BuildCameraAndSun({0, 1.5f, -5}, {12, 0, 0}, colors::SplashBackground);
}

} // namespace content

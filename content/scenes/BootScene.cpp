#include "Scripts/Gameplay/AdsManager.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/Gameplay/DelayInit.h"
#include "Scripts/UI/SplashScreenUI.h"
#include "content/audio/SoundClips.h"
#include "content/scenes/Scenes.h"
#include "content/ui/SceneParts.h"

namespace content {

void BuildBootScene() {
    using namespace engine;
    auto* systems = GameObject::Create("Systems");
    systems->AddComponent<Rivadan::Gameplay::DelayInit>();

    GameObject::Create("CrossSceneMessage")->AddComponent<Rivadan::Gameplay::CrossSceneMessage>();
    BuildTransition();
    Instantiate(SoundPlayerTemplate());
    GameObject::Create("AdsManager")->AddComponent<Rivadan::Gameplay::AdsManager>();

    ui::Text* status = nullptr;
    BuildSplash(&status);
    BuildCameraAndSun({0, 1.5f, -5}, {12, 0, 0}, colors::SplashBackground);
}

} // namespace content

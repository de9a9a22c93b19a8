// A developer scene with every outfit of the catalogue on a doll, side by side in the order of
// the catalogue (`lumbo --scene Outfits`).
#include "Scripts/Controller/PlayerDoll.h"
#include "Scripts/ScriptableObjects/PlayerSkin.h"
#include "content/data/Catalogue.h"
#include "content/player/PlayerSkins.h"
#include "content/scenes/LumboPond.h"
#include "content/scenes/Scenes.h"
#include "content/ui/SceneParts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/delay/Delay.h"

namespace content {

using namespace engine;

namespace {

// Dresses its doll once the scene has started (the deferred calls exist by then).
class Dresser : public Component {
    ENGINE_TYPE(Dresser)

public:
    const PlayerSkin* skin = nullptr;
    void Start() override {
        if (auto* doll = GetComponent<PlayerDoll>()) doll->SetSkin(skin);
    }
};

} // namespace

void BuildOutfitShowcaseScene() {
    InstallLumboModels();
    GameObject::Create("Delay")->AddComponent<Delay>(); // the dolls' animators wake on the next frame
    BuildCameraAndSun({0.f, 1.5f, -5.2f}, {8, 0, 0}, {0.55f, 0.78f, 0.92f, 1});
    GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
    ground->transform()->SetLocalScale({2, 1, 2});
    ground->GetComponent<MeshRenderer>()->material().SetColor({0.36f, 0.55f, 0.25f, 1});
    const auto skins = Catalogue().All<PlayerSkin>();
    const float step = 1.05f, left = -step * (static_cast<float>(skins.size()) - 1) / 2;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        PlayerDoll* doll = BuildPlayerDoll(("Doll_" + skins[i]->Key).c_str(), nullptr);
        if (!doll) continue;
        doll->transform()->SetPosition({left + step * static_cast<float>(i), 0, 0});
        doll->transform()->SetEulerAngles({0, 180.f + (i % 2 ? -15.f : 15.f), 0});
        doll->gameObject()->AddComponent<Dresser>()->skin = skins[i];
    }
}

} // namespace content

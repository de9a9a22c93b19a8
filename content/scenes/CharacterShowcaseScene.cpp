// A developer scene with the people of the game in every pose of their animator, to look at
// the figures, the looks and the clips in the window (`lumbo --scene Characters`).
#include "content/characters/HumanoidTemplate.h"
#include "content/scenes/Scenes.h"
#include "content/ui/SceneParts.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace content {

using namespace engine;

namespace {

// Plays one state and starts it again when a one-shot clip has ended.
class PoseLoop : public Component {
    ENGINE_TYPE(PoseLoop)

public:
    std::string state;
    int layer = 0;
    float offset = 0.f;
    void Start() override { play(); }
    void Update() override {
        auto* a = GetComponent<Animator>();
        if (!a) return;
        AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(layer);
        if (!info.IsName(state) && !a->IsInTransition(layer))
            play();
        else if (!info.loop && info.normalizedTime > 1.6f)
            play();
    }

private:
    void play() {
        auto* a = GetComponent<Animator>();
        if (!a) return;
        // Seated poses stay seated, as a fisher on its chair does.
        a->SetBool("Sit", state == "Sit" || state.rfind("Mancing_", 0) == 0);
        a->Play(state, layer, offset);
    }
};

void place(const Template& t, Vector3 at, float yaw, const char* state, int layer = 0, float offset = 0.f) {
    GameObject* g = Instantiate(t);
    g->transform()->SetPosition(at);
    g->transform()->SetEulerAngles({0, yaw, 0});
    auto* loop = g->AddComponent<PoseLoop>();
    loop->state = state;
    loop->layer = layer;
    loop->offset = offset;
}

} // namespace

void BuildCharacterShowcaseScene() {
    BuildCameraAndSun({0.f, 2.1f, -6.8f}, {12, 0, 0}, {0.55f, 0.78f, 0.92f, 1});
    GameObject* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
    ground->transform()->SetLocalScale({2, 1, 2});
    ground->GetComponent<MeshRenderer>()->material().SetColor({0.36f, 0.55f, 0.25f, 1});

    const Template player = HumanoidTemplate();
    const char* front[] = {"Idle", "Walk", "Run", "Jump", "Sit"};
    for (int i = 0; i < 5; ++i)
        place(player, {-4.f + 1.3f * i, 0, -1.5f}, 180.f + (i == 4 ? 0.f : 20.f), front[i], 0,
              i == 3 ? 0.35f : 0.f);
    place(player, {2.6f, 0, -1.5f}, 200.f, "Talk", 1, 0.2f);
    place(player, {3.9f, 0, -1.5f}, 230.f, "Throw", 1, 0.25f);

    const char* fishing[] = {"Mancing_Throw", "Mancing_Wait", "Mancing_Pull", "Mancing_Catch",
                             "Mancing_Empty"};
    for (int i = 0; i < 5; ++i)
        place(VillagerTemplate(i % 2 == 1), {-3.4f + 1.6f * i, 0, 1.2f}, 240.f, fishing[i], 0, 0.3f);
    for (int i = 0; i < 6; ++i)
        place(VillagerTemplate(i % 2 == 0), {-4.5f + 1.8f * i, 0, 3.5f}, 180.f, i % 3 == 0 ? "Walk" : "Idle",
              0, 0.15f * i);
}

} // namespace content

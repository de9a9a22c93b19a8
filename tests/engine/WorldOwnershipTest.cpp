// Two worlds alive at once: what is made under an object joins that object's world, components
// register in their own world, a camera sees only its world, and either world may go first.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// Counts its own creation and destruction. Each furnished world gets two, one on the eye and one
// from the template.
class Life : public Component {
    ENGINE_TYPE(Life)
public:
    // Static, so both worlds add to the same counts, and the test has to zero them at the start of
    // each round.
    static inline int awakes = 0, destroys = 0;
    void Awake() override { ++awakes; }
    void OnDestroy() override { ++destroys; }
};

// Fills `root`'s world with one of everything that registers, all made while another world is
// the current one.
struct Furnished {
    // Raw pointers into the furnished world; they dangle once that world is destroyed.
    Camera* camera = nullptr;
    MeshRenderer* renderer = nullptr;
    GameObject* fromTemplate = nullptr;
};
Furnished furnish(GameObject* root) {
    Furnished f;
    // The parent decides the world. An object made without one, like the roots in the test, goes
    // to the current world.
    auto* eye = GameObject::Create("Eye", root->transform());
    // Set back along z so that the cube at the origin is in view when expectFurnished collects
    // what the camera sees.
    eye->transform()->SetPosition({0, 0, -10});
    f.camera = eye->AddComponent<Camera>();
    eye->AddComponent<AudioListener>();
    eye->AddComponent<Light>();
    eye->AddComponent<Life>();
    auto* cube = CreatePrimitive(PrimitiveType::Cube, "Cube", root->transform());
    f.renderer = cube->GetComponent<MeshRenderer>();
    cube->AddComponent<BoxCollider>();
    // Kinematic, so gravity does not move the cube when the worlds are stepped between checks.
    cube->AddComponent<Rigidbody>()->isKinematic = true;
    cube->AddComponent<AudioSource>();
    ui::CreateCanvas("Ui", root->transform());
    f.fromTemplate = Instantiate(Template{"Made",
                                          [](Transform* parent) {
                                              auto* g = GameObject::Create("Made", parent);
                                              g->AddComponent<Life>();
                                              return g;
                                          }},
                                 root->transform());
    return f;
}

void expectFurnished(World& w, const Furnished& f) {
    EXPECT_EQ(&f.camera->world(), &w);
    EXPECT_EQ(&f.fromTemplate->world(), &w);
    // A count of one catches a mix-up both ways: had the first world's objects registered with the
    // current world, one registry would hold two and the other none.
    EXPECT_EQ(w.registry<Camera>().size(), 1u);
    EXPECT_EQ(w.registry<Light>().size(), 1u);
    EXPECT_EQ(w.registry<MeshRenderer>().size(), 1u);
    EXPECT_EQ(w.registry<Rigidbody>().size(), 1u);
    EXPECT_EQ(Camera::main(w), f.camera);
    // FindSystem may return null, so this stops the helper before the next line uses the pointer.
    ASSERT_NE(w.FindSystem<ui::UiSystem>(), nullptr);
    EXPECT_EQ(w.FindSystem<ui::UiSystem>()->RootCanvases().size(), 1u);
    ASSERT_NE(w.FindSystem<AudioSystem>(), nullptr);
    EXPECT_NE(w.FindSystem<AudioSystem>()->listener(), nullptr);
    // The view of this world's camera holds this world's cube only.
    RenderView view;
    CollectView(*f.camera, view);
    ASSERT_EQ(view.opaque.size(), 1u);
    // Compared by id, since the view stores the renderer's id and not a pointer.
    EXPECT_EQ(view.opaque[0].renderer, f.renderer->Id());
    EXPECT_TRUE(view.hasLight);
}

} // namespace

TEST(WorldOwnership, TwoLiveWorldsKeepTheirOwnObjectsWhicheverGoesFirst) {
    for (bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst ? "the first world goes first" : "the second world goes first");
        Life::awakes = Life::destroys = 0;
        auto first = std::make_unique<World>();
        GameObject* rootA = GameObject::Create("A");
        auto second = std::make_unique<World>();
        // Making a world also makes it the current one, which the next Create relies on.
        ASSERT_EQ(&World::Current(), second.get());
        GameObject* rootB = GameObject::Create("B");
        ASSERT_EQ(&rootB->world(), second.get());

        // The second world is still current here, so whatever is made under rootA has to take its
        // world from its parent. For rootB the two are the same.
        Furnished a = furnish(rootA);
        Furnished b = furnish(rootB);
        // Two per world, in two worlds.
        EXPECT_EQ(Life::awakes, 4);
        expectFurnished(*first, a);
        expectFurnished(*second, b);
        // Everything hangs below the one root, so an object that had lost its parent would show up
        // as a second root.
        EXPECT_EQ(first->AllRoots().size(), 1u);
        EXPECT_EQ(second->AllRoots().size(), 1u);

        first->Step(0.02f);
        second->Step(0.02f);
        if (firstGoesFirst) {
            first.reset();
            // Only the destroyed world's two have gone; the survivor's are untouched.
            EXPECT_EQ(Life::destroys, 2);
            // Stepping the survivor shows that its systems keep no tie to the world that is gone.
            // Only its own pointers are read afterwards.
            second->Step(0.02f);
            expectFurnished(*second, b);
        } else {
            second.reset();
            EXPECT_EQ(Life::destroys, 2);
            first->Step(0.02f);
            expectFurnished(*first, a);
        }
        // One of these two is already empty, and resetting an empty pointer does nothing, so both
        // rounds can end the same way.
        first.reset();
        second.reset();
        EXPECT_EQ(Life::destroys, 4);
    }
}

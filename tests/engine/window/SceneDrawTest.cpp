// A fixture scene drawn off screen: its geometry and its particles show where the camera
// puts them.
#ifdef LUMBO_HAS_WINDOW
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/window/ParticleDrawer.h"
#include "tests/engine/window/GlTestWindow.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using enginetest::ChannelGap;

namespace {

const Color Sky{0.2f, 0.3f, 0.4f, 1};

class SceneDrawTest : public enginetest::GlSceneTest {
protected:
    void SetUp() override {
        GlSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        particles = std::make_unique<ParticleDrawer>(d->world(), *renderer);
        std::string why;
        ASSERT_TRUE(particles->Init(why)) << why;
        d->Build([&] {
            auto* cam = GameObject::Create("Main Camera");
            cam->SetTag(Camera::MainCameraTag);
            cam->transform()->SetPosition({0, 0, -10});
            camera = cam->AddComponent<Camera>();
            camera->clearFlags = CameraClearFlags::SolidColor;
            camera->backgroundColor = Sky;
        });
    }
    void BeforeWorldGoes() override { particles.reset(); }

    // Top-row-first pixel where the camera sees a world point.
    Rgba8 Seen(const Image& img, Vector3 world) {
        camera->aspect = static_cast<float>(W) / H;
        Vector3 v = camera->WorldToViewportPoint(world);
        return img.At(static_cast<int>(v.x * W), static_cast<int>((1.f - v.y) * H));
    }

    std::unique_ptr<ParticleDrawer> particles;
    Camera* camera = nullptr;
};

} // namespace

TEST_F(SceneDrawTest, GeometryShowsWhereTheCameraSeesIt) {
    d->Build([] {
        auto* left = CreatePrimitive(PrimitiveType::Cube, "Left");
        left->transform()->SetPosition({-3, 0, 0});
        left->GetComponent<MeshRenderer>()->material().SetColor(Color::red());
        auto* right = CreatePrimitive(PrimitiveType::Sphere, "Right");
        right->transform()->SetPosition({3, 0, 0});
        right->GetComponent<MeshRenderer>()->material().SetColor(Color::green());
    });
    Image img = Draw();
    const Rgba8 sky = ToRgba8(Sky);
    Rgba8 l = Seen(img, {-3, 0, 0}), r = Seen(img, {3, 0, 0});
    EXPECT_GT(ChannelGap(l, sky), 20);
    EXPECT_GT(l.r, l.g); // the red cube on the left, not mirrored
    EXPECT_GT(ChannelGap(r, sky), 20);
    EXPECT_GT(r.g, r.r);
    EXPECT_LE(ChannelGap(Seen(img, {0, 3, 0}), sky), 1);
    EXPECT_LE(ChannelGap(img.At(0, 0), sky), 1);
}

// Many copies of a small mesh go in batched calls once the mesh has stayed unchanged for a
// frame or two: the picture is the one the first (instanced) frame drew, pixel for pixel, with
// each copy at its place in its colour, mirrored ones too, past the end of a batch.
TEST_F(SceneDrawTest, BatchedCopiesDrawAsTheInstancedOnes) {
    constexpr int Cubes = 150; // more than one batch
    d->Build([] {
        for (int i = 0; i < Cubes; ++i) {
            auto* g = CreatePrimitive(PrimitiveType::Cube, "C");
            g->transform()->SetPosition(
                {-7.f + static_cast<float>(i % 15), -3.f + static_cast<float>(i / 15) * 0.6f, 0});
            const float x = i % 50 == 7 ? -0.4f : 0.4f; // three mirrored, too few to batch
            g->transform()->SetLocalScale({x, 0.4f, 0.4f});
            g->GetComponent<MeshRenderer>()->material().SetColor(
                {static_cast<float>(i % 15) / 14.f, static_cast<float>(i / 15) / 9.f, 0.5f, 1});
        }
    });
    const Image first = Draw();
    const int instancedCalls = renderer->stats().drawCalls;
    const Image later = Draw(4);
    EXPECT_GT(renderer->stats().drawCalls, instancedCalls);
    EXPECT_EQ(renderer->stats().meshDraws, Cubes);
    ASSERT_EQ(first.rgba.size(), later.rgba.size());
    EXPECT_TRUE(first.rgba == later.rgba);
    const Rgba8 sky = ToRgba8(Sky);
    for (int i : {0, 7, 127, 128, 149}) {
        SCOPED_TRACE(i);
        Rgba8 c =
            Seen(later, {-7.f + static_cast<float>(i % 15), -3.f + static_cast<float>(i / 15) * 0.6f, 0});
        EXPECT_GT(ChannelGap(c, sky), 10);
    }
}

// Skinned meshes are skinned in the vertex stage from their bone matrices: three figures of one
// shared mesh, posed differently (bones moved and turned, a vertex between two bones, a slot
// without a bone), draw in one call the picture their CPU-posed copies draw as plain meshes.
TEST_F(SceneDrawTest, SkinnedMeshesDrawAsTheirPosedCopies) {
    auto mesh = Mesh::CreatePrimitive(PrimitiveType::Cube);
    std::vector<BoneWeight> weights;
    for (const Vector3& v : mesh->vertices()) {
        BoneWeight w;
        if (v.y > 0.f) {
            w.boneIndex0 = 1;
            if (v.x > 0.f) { // shared by both bones
                w.boneIndex1 = 0;
                w.weight0 = 0.7f;
                w.weight1 = 0.3f;
            }
        }
        if (v.x < 0.f && v.y < 0.f && v.z < 0.f) w.boneIndex0 = 2; // a slot with no bone
        weights.push_back(w);
    }
    mesh->SetBoneWeights(weights);
    mesh->SetBindposes({Matrix4x4::identity(), Matrix4x4::identity(), Matrix4x4::identity()});
    std::vector<SkinnedMeshRenderer*> skinned;
    d->Build([&] {
        for (int f = 0; f < 3; ++f) {
            auto* figure = GameObject::Create("Figure");
            figure->transform()->SetPosition({-4.f + 4.f * static_cast<float>(f), -1, 0});
            auto* low = GameObject::Create("Low", figure->transform());
            low->transform()->SetLocalPosition({0, 0.2f * static_cast<float>(f), 0});
            auto* high = GameObject::Create("High", low->transform());
            high->transform()->SetLocalPosition({0.3f, 1.2f, 0});
            high->transform()->SetLocalEulerAngles({0, 20.f * static_cast<float>(f), 25.f});
            high->transform()->SetLocalScale({1.5f, 1, 1});
            auto* r = GameObject::Create("Body", figure->transform())->AddComponent<SkinnedMeshRenderer>();
            r->SetSharedMesh(mesh);
            r->SetBones({low->transform(), high->transform()});
            r->material().SetColor({0.9f, 0.4f + 0.2f * static_cast<float>(f), 0.2f, 1});
            skinned.push_back(r);
        }
    });
    const Image gpu = Draw();
    EXPECT_EQ(renderer->stats().meshDraws, 3);
    EXPECT_EQ(renderer->stats().drawCalls, 1);
    d->Build([&] {
        for (SkinnedMeshRenderer* r : skinned) {
            auto posed = std::make_shared<Mesh>();
            r->BakeMesh(*posed);
            auto* g = GameObject::Create("Posed");
            g->AddComponent<MeshFilter>()->SetSharedMesh(posed);
            g->AddComponent<MeshRenderer>()->SetSharedMaterial(r->sharedMaterial());
            r->SetEnabled(false);
        }
    });
    const Image cpu = Draw();
    ASSERT_EQ(gpu.rgba.size(), cpu.rgba.size());
    int shown = 0, apart = 0;
    const Rgba8 sky = ToRgba8(Sky);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (ChannelGap(cpu.At(x, y), sky) > 10) ++shown;
            if (ChannelGap(gpu.At(x, y), cpu.At(x, y)) > 3) ++apart;
        }
    EXPECT_GT(shown, W * H / 40);
    EXPECT_LE(apart, W * H / 1000); // rounding along the edges at most
}

TEST_F(SceneDrawTest, ParticlesAreCameraFacingDiscsOfTheirColour) {
    ParticleSystem* ps = nullptr;
    d->Build([&] {
        auto* g = GameObject::Create("Sparks");
        g->transform()->SetPosition({2, 1, 0});
        ps = g->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->emissionRate = 0.f;
        ps->startSpeed = 0.f;
        ps->startSize = 1.5f;
        ps->startLifetime = 10.f;
        ps->shapeRadius = 0.f;
        ps->startColor = {1, 1, 0, 1};
    });
    d->Frame();
    ps->Emit(3);
    Image img = Draw();
    EXPECT_EQ(particles->drawn(), 3);
    const Rgba8 sky = ToRgba8(Sky);
    Rgba8 c = Seen(img, ps->WorldPosition(ps->particles().front()));
    EXPECT_LE(ChannelGap(c, {255, 255, 0, 255}), 4);
    EXPECT_LE(ChannelGap(Seen(img, {-2, 1, 0}), sky), 1);

    // A stopped system still shows the particles it has; a disabled one shows nothing.
    ps->Stop();
    Draw();
    EXPECT_EQ(particles->drawn(), 3);
    ps->SetEnabled(false);
    img = Draw();
    EXPECT_EQ(particles->drawn(), 0);
    EXPECT_LE(ChannelGap(Seen(img, {2, 1, 0}), sky), 1);
}

#endif

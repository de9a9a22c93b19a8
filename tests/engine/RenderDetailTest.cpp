// The coarse copies a renderer may draw for round primitives small on screen.
#include "engine/render/Mesh.h"
#include "engine/render/RenderView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

TEST(LowDetailPrimitives, RoundSharedPrimitivesHaveACoarserCopyOfTheSameShape) {
    for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
        SCOPED_TRACE(PrimitiveName(type));
        const Mesh* full = Mesh::SharedPrimitive(type).get();
        const Mesh* low = Mesh::LowDetailOf(full);
        ASSERT_NE(low, nullptr);
        EXPECT_TRUE(low->IsValid());
        EXPECT_LT(low->triangleCount() * 2, full->triangleCount());
        EXPECT_EQ(low->bounds().center, full->bounds().center);
        EXPECT_EQ(low->bounds().extents, full->bounds().extents);
        EXPECT_EQ(low->name, full->name);

        // Coarser copies for shapes a few pixels across: fewer triangles at each level, the
        // same height, as wide as the polygon inside the full circle, and within its box. Levels
        // past the last give the last.
        const Mesh* before = low;
        const int around[] = {8, 6, 5, 4};
        for (int level = 2; level <= Mesh::LowDetailLevels; ++level) {
            SCOPED_TRACE(level);
            const Mesh* coarse = Mesh::LowDetailOf(full, level);
            ASSERT_NE(coarse, nullptr);
            EXPECT_TRUE(coarse->IsValid());
            EXPECT_LT(coarse->triangleCount(), before->triangleCount());
            const Vector3 lo = coarse->bounds().min(), hi = coarse->bounds().max();
            const Vector3 flo = full->bounds().min(), fhi = full->bounds().max();
            EXPECT_FLOAT_EQ(lo.y, flo.y);
            EXPECT_FLOAT_EQ(hi.y, fhi.y);
            const float inner = 0.5f * std::cos(Mathf::PI / static_cast<float>(around[level - 1]));
            for (float side : {-lo.x, hi.x, -lo.z, hi.z}) {
                EXPECT_LE(side, 0.5f + 1e-6f);
                EXPECT_GE(side, inner - 1e-6f);
            }
            EXPECT_FLOAT_EQ(hi.z, 0.5f);
            EXPECT_EQ(coarse->name, full->name);
            before = coarse;
        }
        EXPECT_EQ(Mesh::LowDetailOf(full, Mesh::LowDetailLevels + 3), before);
        EXPECT_EQ(Mesh::LowDetailOf(full, 0), nullptr);
    }
    // Flat shapes, own copies and other meshes draw as they are.
    EXPECT_EQ(Mesh::LowDetailOf(Mesh::SharedPrimitive(PrimitiveType::Cube).get()), nullptr);
    EXPECT_EQ(Mesh::LowDetailOf(Mesh::SharedPrimitive(PrimitiveType::Plane).get()), nullptr);
    EXPECT_EQ(Mesh::LowDetailOf(Mesh::CreatePrimitive(PrimitiveType::Sphere).get()), nullptr);
    EXPECT_EQ(Mesh::LowDetailOf(nullptr), nullptr);
}

// Which copy a shape draws at by its round radius on a 720-pixel-high target seen through a
// 60-degree camera: 0.5 units at a depth of d (past the shape's nearest point) cover
// 311.8 / d pixels.
TEST(LowDetailPrimitives, DetailLevelFollowsTheRoundRadiusOnScreen) {
    const Mesh* sphere = Mesh::SharedPrimitive(PrimitiveType::Sphere).get();
    const Mesh* capsule = Mesh::SharedPrimitive(PrimitiveType::Capsule).get();
    const Mesh* cylinder = Mesh::SharedPrimitive(PrimitiveType::Cylinder).get();
    const Mesh* cube = Mesh::SharedPrimitive(PrimitiveType::Cube).get();
    const auto ownSphere = Mesh::CreatePrimitive(PrimitiveType::Sphere);
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        const Mesh* mesh;
        Vector3 scale;
        float viewDepth; // of the shape's centre
        bool orthographic;
        float orthographicSize;
        int level;
    };
    const Case cases[] = {
        {"sphere, 31 px", sphere, {1, 1, 1}, 10.5f, false, 0, 0},
        {"sphere, 12 px", sphere, {1, 1, 1}, 25.5f, false, 0, 1},
        {"sphere, 6 px", sphere, {1, 1, 1}, 50.5f, false, 0, 2},
        {"sphere, 4.5 px", sphere, {1, 1, 1}, 69.8f, false, 0, 3},
        {"sphere, 3 px", sphere, {1, 1, 1}, 104.4f, false, 0, 4},
        // A capsule's or cylinder's length adds nothing to the error of the coarse copy.
        {"capsule, 12 px round", capsule, {1, 1, 1}, 26.f, false, 0, 1},
        {"cylinder, 6 px round", cylinder, {1, 1, 1}, 51.f, false, 0, 2},
        {"cylinder stretched along its axis", cylinder, {1, 4, 1}, 54.f, false, 0, 0},
        {"sphere stretched sideways, 25 px", sphere, {2, 1, 1}, 26.f, false, 0, 0},
        {"sphere through the near plane", sphere, {1, 1, 1}, 0.1f, false, 0, 0},
        {"orthographic, 36 px", sphere, {1, 1, 1}, 50.f, true, 5.f, 0},
        {"orthographic, 9 px", sphere, {1, 1, 1}, 50.f, true, 20.f, 1},
        {"orthographic, 6 px", sphere, {1, 1, 1}, 50.f, true, 30.f, 2},
        {"orthographic, 3.6 px", sphere, {1, 1, 1}, 50.f, true, 50.f, 3},
        {"depth not finite", sphere, {1, 1, 1}, nan, false, 0, 0},
        {"cube, far", cube, {1, 1, 1}, 1000.f, false, 0, 0},
        {"own copy of a sphere, far", ownSphere.get(), {1, 1, 1}, 1000.f, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderView view;
        view.fieldOfView = 60.f;
        view.nearClip = 0.3f;
        view.orthographic = c.orthographic;
        view.orthographicSize = c.orthographicSize;
        MeshDraw draw;
        draw.mesh = c.mesh;
        draw.localToWorld = Matrix4x4::TRS({0, 0, c.viewDepth}, Quaternion::identity(), c.scale);
        draw.viewDepth = c.viewDepth;
        EXPECT_EQ(DetailLevelOnScreen(draw, view, 720), c.level);
    }
}

// A mesh a builder gave coarser copies of its own: drawn by level as given (itself where a
// level names none), the level set by the round radius it names, scaled as skinned drawing
// scales it; an edit drops the copies, which could no longer match.
TEST(LowDetailOwnCopies, DrawByTheRadiusTheMeshNamesUntilItChanges) {
    auto full = Mesh::CreatePrimitive(PrimitiveType::Capsule);
    auto coarse = Mesh::CreatePrimitive(PrimitiveType::Cube);
    auto coarsest = Mesh::CreatePrimitive(PrimitiveType::Quad);
    full->SetLowDetail({nullptr, coarse, coarse, coarsest}, 0.1f);
    ASSERT_TRUE(full->hasLowDetail());
    EXPECT_EQ(Mesh::LowDetailOf(full.get(), 1), full.get());
    EXPECT_EQ(Mesh::LowDetailOf(full.get(), 2), coarse.get());
    EXPECT_EQ(Mesh::LowDetailOf(full.get(), 3), coarse.get());
    EXPECT_EQ(Mesh::LowDetailOf(full.get(), 4), coarsest.get());
    EXPECT_EQ(Mesh::LowDetailOf(full.get(), 9), coarsest.get());
    EXPECT_EQ(Mesh::LowDetailOf(full.get(), 0), nullptr);

    RenderView view;
    view.fieldOfView = 60.f;
    view.nearClip = 0.3f;
    // 0.1 units at a depth of d past the mesh's reach (1) cover 62.35 / d pixels of 720; the
    // mesh's own box (radius 0.5) would give five times as many.
    auto level = [&](float depth, float scale, bool skinned) {
        MeshDraw d;
        d.mesh = full.get();
        d.viewDepth = depth + 1.f * scale;
        const Matrix4x4 m =
            Matrix4x4::TRS({0, 0, d.viewDepth}, Quaternion::identity(), {scale, scale, scale});
        if (skinned) {
            d.skin = &m;
            d.skinCount = 1;
        } else {
            d.localToWorld = m;
        }
        return DetailLevelOnScreen(d, view, 720);
    };
    EXPECT_EQ(level(3.f, 1.f, false), 0);  // 20.8 px
    EXPECT_EQ(level(5.f, 1.f, false), 1);  // 12.5 px
    EXPECT_EQ(level(10.f, 1.f, false), 2); // 6.2 px
    EXPECT_EQ(level(13.f, 1.f, false), 3); // 4.8 px
    EXPECT_EQ(level(20.f, 1.f, false), 4); // 3.1 px
    // Skinned: the slot matrices carry the scale, the draw's own matrix is the identity.
    EXPECT_EQ(level(10.f, 2.f, true), 1); // 12.5 px
    EXPECT_EQ(level(10.f, 1.f, true), 2);

    // Copies that would never be drawn as asked are refused.
    auto other = Mesh::CreatePrimitive(PrimitiveType::Sphere);
    other->SetLowDetail({full, other}, 0.1f);
    EXPECT_FALSE(other->hasLowDetail());
    EXPECT_EQ(Mesh::LowDetailOf(other.get(), 2), nullptr);

    // A changed mesh draws as it is, as does a copy of it.
    Mesh copy(*full);
    EXPECT_FALSE(copy.hasLowDetail());
    full->SetUV(std::vector<Vector2>(full->vertices().size()));
    EXPECT_FALSE(full->hasLowDetail());
    EXPECT_EQ(level(20.f, 1.f, false), 0);
}

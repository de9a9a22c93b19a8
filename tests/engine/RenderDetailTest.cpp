// The coarse copies a renderer may draw for round primitives small on screen.
#include "engine/render/Mesh.h"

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

        // The coarsest copy for shapes a few pixels across: fewer triangles still, the same
        // height, and as wide as a hexagon inside the full circle.
        const Mesh* lowest = Mesh::LowDetailOf(full, 2);
        ASSERT_NE(lowest, nullptr);
        EXPECT_TRUE(lowest->IsValid());
        EXPECT_LT(lowest->triangleCount(), low->triangleCount());
        EXPECT_EQ(lowest->bounds().center, full->bounds().center);
        const Vector3 e = lowest->bounds().extents, fe = full->bounds().extents;
        EXPECT_FLOAT_EQ(e.y, fe.y);
        for (float side : {e.x, e.z}) {
            EXPECT_LE(side, 0.5f + 1e-6f);
            EXPECT_GE(side, 0.5f * std::cos(Mathf::PI / 6) - 1e-6f);
        }
        EXPECT_FLOAT_EQ(std::max(e.x, e.z), 0.5f);
        EXPECT_EQ(lowest->name, full->name);
        EXPECT_EQ(Mesh::LowDetailOf(full, 0), nullptr);
    }
    // Flat shapes, own copies and other meshes draw as they are.
    EXPECT_EQ(Mesh::LowDetailOf(Mesh::SharedPrimitive(PrimitiveType::Cube).get()), nullptr);
    EXPECT_EQ(Mesh::LowDetailOf(Mesh::SharedPrimitive(PrimitiveType::Plane).get()), nullptr);
    EXPECT_EQ(Mesh::LowDetailOf(Mesh::CreatePrimitive(PrimitiveType::Sphere).get()), nullptr);
    EXPECT_EQ(Mesh::LowDetailOf(nullptr), nullptr);
}

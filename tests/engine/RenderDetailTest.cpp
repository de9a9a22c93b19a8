// The coarse copies a renderer may draw for round primitives small on screen.
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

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
    }
    // Flat shapes, own copies and other meshes draw as they are.
    EXPECT_EQ(Mesh::LowDetailOf(Mesh::SharedPrimitive(PrimitiveType::Cube).get()), nullptr);
    EXPECT_EQ(Mesh::LowDetailOf(Mesh::SharedPrimitive(PrimitiveType::Plane).get()), nullptr);
    EXPECT_EQ(Mesh::LowDetailOf(Mesh::CreatePrimitive(PrimitiveType::Sphere).get()), nullptr);
    EXPECT_EQ(Mesh::LowDetailOf(nullptr), nullptr);
}

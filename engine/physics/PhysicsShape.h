#pragma once
// The Bullet shape a collider builds for its physics world. Only the physics sources see it, so
// no component header names a Bullet type.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <utility>

namespace engine {

struct PhysicsShape {
    std::unique_ptr<btCollisionShape> shape;
    template <class Shape, class... Args> static std::unique_ptr<PhysicsShape> Make(Args&&... args) {
        auto made = std::make_unique<PhysicsShape>();
        made->shape = std::make_unique<Shape>(std::forward<Args>(args)...);
        return made;
    }
};

} // namespace engine

/*
 * Both Instantiate overloads go through one helper, which runs the template's builder inside a
 * build scope and a guarded call. The placed overload differs only in passing a pose for the root.
 */
#include "engine/scene/Template.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
GameObject* build(const Template& tmpl, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    if (!tmpl.build) {
        Log::Error("Cannot instantiate an empty template" +
                   (tmpl.name.empty() ? "" : " '" + tmpl.name + "'"));
        return nullptr;
    }
    // A parent decides the world, because the scope must be open on the world the tree is built
    // in.
    World& world = parent ? parent->gameObject()->world() : World::Current();
    GameObject* root = nullptr;
    World::BuildScope scope(world);
    GuardedCall(
        [&] {
            root = tmpl.build(parent);
            // Position and rotation are passed both or neither, so testing one pointer covers the
            // two. Without them the root keeps the pose its builder gave it.
            if (root && position) root->transform()->SetPositionAndRotation(*position, *rotation);
        },
        [&] { return "Template '" + tmpl.name + "'"; });
    return root;
}
} // namespace

GameObject* Instantiate(const Template& tmpl, Transform* parent) {
    return build(tmpl, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& tmpl, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return build(tmpl, parent, &position, &rotation);
}

} // namespace engine

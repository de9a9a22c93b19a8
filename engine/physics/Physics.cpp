// The static facade: queries on the physics of the world the static calls serve.
#include "engine/physics/PhysicsInternal.h"

namespace engine {

// ---------------------------------------------------------------- static facade

namespace {
// Looks the physics world up without creating it. Null means there is no current world or it has
// no physics yet, and the queries below then report no hit.
PhysicsWorld* current() {
    World* w = World::CurrentOrNull();
    return w ? w->FindSystem<PhysicsWorld>() : nullptr;
}
} // namespace

bool Physics::Raycast(Vector3 o, Vector3 d, RaycastHit& hit, float maxDistance, int32_t mask,
                      QueryTriggerInteraction q) {
    auto* w = current();
    // Without a physics world the call returns false and leaves `hit` as the caller passed it.
    return w && w->Raycast(o, d, maxDistance, &hit, mask, q);
}
bool Physics::Raycast(Vector3 o, Vector3 d, float maxDistance, int32_t mask, QueryTriggerInteraction q) {
    auto* w = current();
    // The null hit asks only whether something was struck.
    return w && w->Raycast(o, d, maxDistance, nullptr, mask, q);
}
bool Physics::SphereCast(Vector3 o, float r, Vector3 d, RaycastHit& hit, float maxDistance, int32_t mask,
                         QueryTriggerInteraction q) {
    auto* w = current();
    return w && w->SphereCast(o, r, d, maxDistance, &hit, mask, q);
}
std::vector<Collider*> Physics::OverlapSphere(Vector3 p, float r, int32_t mask, QueryTriggerInteraction q) {
    auto* w = current();
    return w ? w->OverlapSphere(p, r, mask, q) : std::vector<Collider*>{};
}
// Unlike the queries, this brings the physics world into being when it is absent, since the pair's
// setting needs a place to be kept before the first collider is enabled. With no current world the
// call does nothing.
void Physics::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (auto* w = current())
        w->IgnoreCollision(a, b, ignore);
    else if (World* world = World::CurrentOrNull())
        world->GetSystem<PhysicsWorld>().IgnoreCollision(a, b, ignore);
}
void Physics::SyncTransforms() {
    if (auto* w = current()) w->SyncTransforms();
}

} // namespace engine

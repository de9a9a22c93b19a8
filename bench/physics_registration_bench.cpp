// Cost of bodies joining and leaving the physics: N kinematic boxes (each its own object with a
// box collider and a kinematic rigidbody, 2 m apart so none touch) made in one build and brought
// into Bullet by one sync, then all destroyed in one frame; and N dynamic boxes resting on one
// ground (a touching pair each) destroyed in one frame. All should grow linearly with N.
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

std::vector<GameObject*> makeBodies(World& world, int count, bool onGround = false) {
    std::vector<GameObject*> made;
    made.reserve(static_cast<std::size_t>(count));
    const int side = static_cast<int>(std::ceil(std::sqrt(double(count))));
    World::BuildScope build(world);
    if (onGround) {
        auto* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({float(side), -0.5f, float(side)});
        ground->AddComponent<BoxCollider>()->size = {float(side) * 2.f + 2.f, 1.f, float(side) * 2.f + 2.f};
    }
    for (int i = 0; i < count; ++i) {
        auto* g = GameObject::Create("Crate");
        g->transform()->SetPosition({float(i % side) * 2.f, onGround ? 0.5f : 0.f, float(i / side) * 2.f});
        g->AddComponent<BoxCollider>();
        g->AddComponent<Rigidbody>()->isKinematic = !onGround;
        made.push_back(g);
    }
    return made;
}

void BM_LoadKinematicBodies(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        PhysicsWorld& physics = world->GetSystem<PhysicsWorld>();
        state.ResumeTiming();
        makeBodies(*world, count);
        physics.SyncTransforms();
        state.PauseTiming();
        if (physics.bodyCount() != std::size_t(count)) state.SkipWithError("bodies missing");
        world.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_LoadKinematicBodies)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_TearDownKinematicBodies(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        PhysicsWorld& physics = world->GetSystem<PhysicsWorld>();
        auto made = makeBodies(*world, count);
        physics.SyncTransforms();
        state.ResumeTiming();
        for (GameObject* g : made)
            Destroy(g);
        world->Step(0.f);
        state.PauseTiming();
        if (physics.bodyCount() != 0) state.SkipWithError("bodies left");
        world.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_TearDownKinematicBodies)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_TearDownBodiesOnTheGround(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        PhysicsWorld& physics = world->GetSystem<PhysicsWorld>();
        auto made = makeBodies(*world, count, true);
        world->Step(world->time().fixedDeltaTime); // one step: each crate touches the ground
        if (physics.bulletPairCount() != std::size_t(count)) state.SkipWithError("crates not on the ground");
        state.ResumeTiming();
        for (GameObject* g : made)
            Destroy(g);
        world->Step(0.f);
        state.PauseTiming();
        if (physics.bodyCount() != 0 || physics.bulletPairCount() != 0) state.SkipWithError("bodies left");
        world.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_TearDownBodiesOnTheGround)
    ->RangeMultiplier(2)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();

// Cost of physics queries and steps on the pond grounds as the game builds them.
#include "content/scenes/Scenes.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/HeadlessDriver.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

struct Grounds {
    HeadlessDriver d{1.f / 60.f};
    PhysicsWorld* physics = nullptr;
    Grounds() {
        content::RegisterScenes(d.world());
        d.world().LoadSceneNow(d.world().SceneByName("Lumbo")->index);
        d.Frames(3);
        physics = d.world().FindSystem<PhysicsWorld>();
    }
};

// 1,000 casts of a 1 m sphere over 3 m from head height at spots across the grounds, as the
// interaction probe casts.
void BM_SphereCasts1000(benchmark::State& state) {
    Grounds g;
    Random::InitState(7);
    std::vector<Vector3> from, dir;
    for (int i = 0; i < 1000; ++i) {
        from.push_back({Random::Range(-50.f, 50.f), 1.6f, Random::Range(-40.f, 30.f)});
        float yaw = Random::Range(0.f, 360.f);
        dir.push_back(Quaternion::Euler(Random::Range(-20.f, 30.f), yaw, 0) * Vector3::forward());
    }
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            RaycastHit hit;
            hits += Physics::SphereCast(from[i], 1.f, dir[i], hit, 3.f, -1, QueryTriggerInteraction::Collide);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["colliders"] = double(g.physics ? g.physics->colliderCount() : 0);
    state.counters["hits"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_SphereCasts1000)->Unit(benchmark::kMillisecond);

// One fixed step of the grounds' physics with the player standing on them.
void BM_PhysicsStepOnTheGrounds(benchmark::State& state) {
    Grounds g;
    for (auto _ : state)
        g.physics->FixedStep(0.02f);
    state.counters["colliders"] = double(g.physics ? g.physics->colliderCount() : 0);
}
BENCHMARK(BM_PhysicsStepOnTheGrounds)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

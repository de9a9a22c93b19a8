// Cost of ending objects: Destroy of N objects (children of one parent, destroyed one by one)
// and the teardown of a scene of N objects, each with or without one running routine. Both
// should grow linearly with N (the complexity line at the end of each family says so).
#include "engine/testing/HeadlessDriver.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Plain : public Component {
    ENGINE_TYPE(Plain)
    int hits = 0;
    void Update() override { ++hits; }
};

class WithRoutine : public Component {
    ENGINE_TYPE(WithRoutine)
    int ticks = 0;
    void Start() override { StartCoroutine(Loop()); }
    Routine Loop() {
        for (;;) {
            co_yield WaitForSeconds{10.f};
            ++ticks;
        }
    }
};

void populate(int count, bool routines, Transform* parent) {
    for (int i = 0; i < count; ++i) {
        auto* go = GameObject::Create("o", parent);
        if (routines)
            go->AddComponent<WithRoutine>();
        else
            go->AddComponent<Plain>();
    }
}

void BM_DestroyObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool routines = state.range(1) != 0;
    HeadlessDriver d(1.f / 60.f);
    for (auto _ : state) {
        state.PauseTiming();
        auto* parent = GameObject::Create("parent");
        populate(count, routines, parent->transform());
        d.Frame(); // started, routines running
        std::vector<GameObject*> children;
        children.reserve(static_cast<std::size_t>(count));
        for (Transform* t : parent->transform()->children())
            children.push_back(t->gameObject());
        state.ResumeTiming();
        for (GameObject* g : children)
            Destroy(g);
        d.Frame();
        state.PauseTiming();
        Destroy(parent);
        d.Frame();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}

void BM_SceneTeardown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool routines = state.range(1) != 0;
    HeadlessDriver d(1.f / 60.f);
    auto& w = d.world();
    w.RegisterScene(0, "Full", [&] {
        for (int i = 0; i < count / 8; ++i)
            populate(8, routines, GameObject::Create("root")->transform());
    });
    w.RegisterScene(1, "Empty", [] {});
    for (auto _ : state) {
        state.PauseTiming();
        w.LoadSceneNow(0);
        d.Frame();
        state.ResumeTiming();
        w.LoadSceneNow(1);
    }
    state.SetComplexityN(count);
}

// One family per routine flag, so each gets its own complexity fit.
template <int Routines> void lifetimeArgs(benchmark::internal::Benchmark* b) {
    for (int n : {1024, 4096, 16384, 65536})
        b->Args({n, Routines});
    b->ArgNames({"objects", "routine"});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_DestroyObjects)->Apply(lifetimeArgs<0>)->Complexity(benchmark::oN);
BENCHMARK(BM_DestroyObjects)->Apply(lifetimeArgs<1>)->Complexity(benchmark::oN);
BENCHMARK(BM_SceneTeardown)->Apply(lifetimeArgs<0>)->Complexity(benchmark::oN);
BENCHMARK(BM_SceneTeardown)->Apply(lifetimeArgs<1>)->Complexity(benchmark::oN);

BENCHMARK_MAIN();

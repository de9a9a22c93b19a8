// Frame cost of a scene of 200 objects with a number of endless tweens running on them.
#include "engine/testing/HeadlessDriver.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Something for the frame loop to call on every object, as game components would be.
struct Bob : Component {
    ENGINE_TYPE(Bob)
    float phase = 0.f;
    void Update() override { phase += Time::deltaTime(); }
};

void BM_FrameWithTweens(benchmark::State& state) {
    const int tweenCount = static_cast<int>(state.range(0));
    HeadlessDriver d(0.02f);
    TweenManager& tm = d.world().GetSystem<TweenManager>();
    std::vector<Transform*> objects;
    d.Build([&] {
        auto* root = GameObject::Create("Pond");
        for (int i = 0; i < 200; ++i) {
            auto* go = GameObject::Create("Object" + std::to_string(i), root->transform());
            go->AddComponent<Bob>();
            objects.push_back(go->transform());
        }
    });
    for (int i = 0; i < tweenCount; ++i) {
        Transform* t = objects[static_cast<std::size_t>(i * 4 % 200)];
        if (i % 2 == 0)
            tm.LocalMove(t, {0, 1, 0}, 1.f + 0.01f * i).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        else
            tm.Scale(t, 1.2f, 0.5f + 0.01f * i).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack);
    }
    d.Frame();
    for (auto _ : state)
        d.world().Step(0.02f);
    state.counters["tweens"] = static_cast<double>(tm.activeCount());
}
BENCHMARK(BM_FrameWithTweens)->Arg(0)->Arg(50);

} // namespace

BENCHMARK_MAIN();

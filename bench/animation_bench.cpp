// Per-frame cost of the animation system: 60 humanoid figures walking, running and fishing
// (the humanoid layout on the humanoid clips), measured as one advance of every animator. The
// navigation benchmark adds the crowd of 60 agents to the same frame; together they should stay
// under 0.1 ms. Also: one frame of 60 figures cross-fading, and posing one figure's meshes.
#include "content/characters/HumanoidTemplate.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/HeadlessDriver.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

std::vector<Animator*> crowd(HeadlessDriver& d, int count) {
    std::vector<Animator*> out;
    d.Build([&] {
        for (int i = 0; i < count; ++i) {
            GameObject* g =
                Instantiate(i % 3 == 2 ? content::VillagerTemplate(i % 2 == 0) : content::HumanoidTemplate());
            g->transform()->SetPosition({static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
            out.push_back(g->GetComponent<Animator>());
        }
    });
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Most walk, some run, some sit fishing: the mix of a busy pond ground.
        if (i % 6 == 5)
            out[i]->Play("Mancing_Wait", 0, 0.1f * i);
        else
            out[i]->SetFloat("Speed", i % 4 == 3 ? 5.f : 2.f);
        out[i]->SetBool("Walking", i % 6 != 5);
    }
    d.Frames(30);
    return out;
}

void BM_AnimatorsPerFrame(benchmark::State& state) {
    HeadlessDriver d(1.f / 60.f);
    auto animators = crowd(d, static_cast<int>(state.range(0)));
    AnimationSystem& system = d.world().GetSystem<AnimationSystem>();
    for (auto _ : state)
        system.Advance(1.f / 60.f);
    state.counters["animators"] = static_cast<double>(system.count());
}
BENCHMARK(BM_AnimatorsPerFrame)
    ->Arg(60)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_AnimatorsCrossFading(benchmark::State& state) {
    HeadlessDriver d(1.f / 60.f);
    auto animators = crowd(d, 60);
    AnimationSystem& system = d.world().GetSystem<AnimationSystem>();
    int frame = 0;
    for (auto _ : state) {
        // Every figure is always in the middle of a 0.3 s cross-fade.
        if (frame++ % 10 == 0)
            for (Animator* a : animators)
                a->CrossFade(frame % 20 == 1 ? "Mancing_Pull" : "Mancing_Wait", 0.3f, 0, 0.f);
        system.Advance(1.f / 60.f);
    }
}
BENCHMARK(BM_AnimatorsCrossFading)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PoseOneFigure(benchmark::State& state) {
    HeadlessDriver d(1.f / 60.f);
    auto animators = crowd(d, 1);
    auto renderers = animators[0]->gameObject()->GetComponentsInChildren<SkinnedMeshRenderer>();
    Mesh out;
    for (auto _ : state)
        for (SkinnedMeshRenderer* r : renderers)
            r->BakeMesh(out);
    state.counters["renderers"] = static_cast<double>(renderers.size());
}
BENCHMARK(BM_PoseOneFigure)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

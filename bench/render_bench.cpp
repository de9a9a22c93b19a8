// Frame cost of a scene of 2,000 mesh renderers: headless (the world's step alone), the
// gathering of what the camera sees, and, when a display is there (run under xvfb-run for
// the software renderer), the whole drawn frame including the GPU's work.
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessDriver.h"
#ifdef LUMBO_HAS_WINDOW
#include "engine/window/GlRenderer.h"
#include "engine/window/Window.h"
#endif

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace engine;

namespace {

constexpr int Renderers = 2000;

// A 50 x 40 field seen from above at an angle, all in view: mixed primitives (about 900,000
// triangles) or cubes only (24,000), to tell the cost per object from the cost per triangle.
void buildField(bool cubesOnly) {
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag(Camera::MainCameraTag);
    cam->transform()->SetPosition({0, 30, -40});
    cam->transform()->SetEulerAngles({40, 0, 0});
    cam->AddComponent<Camera>()->farClipPlane = 200.f;
    GameObject::Create("Sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 30.f;
    RenderSettings::fogEndDistance = 120.f;
    const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                   PrimitiveType::Capsule};
    auto* root = GameObject::Create("Field");
    for (int i = 0; i < Renderers; ++i) {
        int x = i % 50, z = i / 50;
        auto* g = CreatePrimitive(cubesOnly ? PrimitiveType::Cube : kinds[i % 4], "p", root->transform());
        g->transform()->SetLocalPosition(
            {(static_cast<float>(x) - 24.5f) * 1.2f, 0.5f, static_cast<float>(z) * 1.2f});
        g->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
        g->GetComponent<MeshRenderer>()->material().SetColor(
            {0.3f + 0.014f * static_cast<float>(x), 0.4f, 0.3f + 0.017f * static_cast<float>(z), 1});
    }
}

void BM_Frame2000_Headless(benchmark::State& state) {
    HeadlessDriver d(1.f / 60.f);
    d.Build([] { buildField(false); });
    d.Frame();
    for (auto _ : state)
        d.Frame();
    RenderSettings::Reset();
}
BENCHMARK(BM_Frame2000_Headless)->Unit(benchmark::kMillisecond);

void BM_Frame2000_CollectView(benchmark::State& state) {
    HeadlessDriver d(1.f / 60.f);
    d.Build([] { buildField(false); });
    d.Frame();
    RenderView view;
    for (auto _ : state) {
        CollectView(*Camera::main(), view);
        benchmark::DoNotOptimize(view.opaque.data());
    }
    state.counters["drawn"] = static_cast<double>(view.opaque.size());
    RenderSettings::Reset();
}
BENCHMARK(BM_Frame2000_CollectView)->Unit(benchmark::kMillisecond);

#ifdef LUMBO_HAS_WINDOW
engine::Window* gWindow = nullptr;

void BM_Frame2000_Drawn(benchmark::State& state) {
    HeadlessDriver d(1.f / 60.f);
    auto* renderer = d.world().AddSystem<GlRenderer>(*gWindow);
    std::string error;
    if (!renderer->Init(error) || !renderer->SetOffscreenTarget(1280, 720, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    d.Build([&] { buildField(state.range(0) == 1); });
    d.Frame();
    renderer->Finish();
    for (auto _ : state) {
        d.Frame();
        renderer->Finish();
    }
    state.SetLabel(state.range(0) == 1 ? "cubes" : "mixed primitives");
    state.counters["renderers"] = renderer->stats().meshDraws;
    state.counters["calls"] = renderer->stats().drawCalls;
    state.counters["culled"] = renderer->stats().culled;
    RenderSettings::Reset();
}
#endif

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
#ifdef LUMBO_HAS_WINDOW
    engine::Window window;
    WindowConfig config;
    config.title = "render bench";
    config.hidden = true;
    config.vsync = false;
    std::string error;
    if (window.Open(config, error)) {
        gWindow = &window;
        std::fprintf(stderr, "render_bench: drawing with %s through SDL's %s video driver\n",
                     window.glRenderer().c_str(), window.videoDriver().c_str());
        benchmark::RegisterBenchmark("BM_Frame2000_Drawn", BM_Frame2000_Drawn)
            ->Arg(0)
            ->Arg(1)
            ->Unit(benchmark::kMillisecond);
    } else {
        std::fprintf(stderr, "render_bench: %s; the drawn frame is skipped (run under xvfb-run)\n",
                     error.c_str());
    }
#else
    std::fprintf(stderr, "render_bench: this build has no window; the drawn frame is skipped\n");
#endif
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

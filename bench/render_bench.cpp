// Frame cost of a scene of 2,000 mesh renderers and 200 UI nodes: headless (the world's step
// alone, UI layout included), the gathering of what the camera sees, and, when a display is
// there (run under xvfb-run for the software renderer), the whole drawn frame with the UI
// overlay, including the GPU's work. The last line puts the headless and the windowed frame
// side by side.
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/UiFactory.h"
#ifdef LUMBO_HAS_WINDOW
#include "engine/window/GlRenderer.h"
#include "engine/window/ParticleDrawer.h"
#include "engine/window/UiDrawer.h"
#include "engine/window/Window.h"
#endif

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace engine;

namespace {

constexpr int Renderers = 2000;
constexpr int UiNodes = 200;

// Milliseconds a frame took in the last run of each kind, for the closing line.
double gHeadlessMs = 0, gDrawnMs = 0;

struct FrameClock {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double PerFrameMs(benchmark::IterationCount n) const {
        std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - start;
        return n ? d.count() / static_cast<double>(n) : 0.0;
    }
};

// A HUD of 200 nodes (the canvas counted): 33 panels, each with a sprite icon, a filled bar,
// a coloured label, a value and a frame, in a grid over the screen, and one dot.
void buildHud() {
    using namespace engine::ui;
    Canvas* canvas = CreateCanvas("Hud");
    int made = 1;
    for (int p = 0; made + 6 <= UiNodes; ++p) {
        engine::ui::Image* panel = CreateImage("Panel", canvas, {240, 60}, {0.1f, 0.2f, 0.25f, 0.8f});
        auto* rt = panel->rectTransform();
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        rt->SetAnchoredPosition(
            {10.f + static_cast<float>(p % 5) * 250.f, -10.f - static_cast<float>(p / 5) * 70.f});
        CreateImage("Icon", panel, {40, 40}, Color::white(), "icon" + std::to_string(p % 7))
            ->rectTransform()
            ->SetAnchoredPosition({-95, 0});
        engine::ui::Image* bar = CreateImage("Bar", panel, {150, 10}, {0.98f, 0.75f, 0.18f, 1});
        bar->rectTransform()->SetAnchoredPosition({20, -18});
        bar->type = ImageType::Filled;
        bar->SetFillAmount(static_cast<float>(p % 10) / 10.f);
        CreateText("Label", panel, "<color=#ffd040>Kolam</color> " + std::to_string(p + 1), 16, {150, 20})
            ->rectTransform()
            ->SetAnchoredPosition({20, 12});
        CreateText("Value", panel, "Rp " + std::to_string(1000 * (p + 1)), 14, {150, 18})
            ->rectTransform()
            ->SetAnchoredPosition({20, -4});
        CreateImage("Frame", panel, {236, 2}, {1, 1, 1, 0.3f})
            ->rectTransform()
            ->SetAnchoredPosition({0, -29});
        made += 6;
    }
    // Top up to exactly UiNodes.
    for (; made < UiNodes; ++made)
        CreateImage("Dot", canvas, {4, 4}, Color::white());
}

// A 50 x 40 field seen from above at an angle, all in view: mixed primitives (about 900,000
// triangles), cubes only (24,000), to tell the cost per object from the cost per triangle, or
// none (the HUD over an empty view: the UI pass alone).
void buildField(int kind) {
    const bool cubesOnly = kind == 1;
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
    for (int i = 0; kind != 2 && i < Renderers; ++i) {
        int x = i % 50, z = i / 50;
        auto* g = CreatePrimitive(cubesOnly ? PrimitiveType::Cube : kinds[i % 4], "p", root->transform());
        g->transform()->SetLocalPosition(
            {(static_cast<float>(x) - 24.5f) * 1.2f, 0.5f, static_cast<float>(z) * 1.2f});
        g->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
        g->GetComponent<MeshRenderer>()->material().SetColor(
            {0.3f + 0.014f * static_cast<float>(x), 0.4f, 0.3f + 0.017f * static_cast<float>(z), 1});
    }
    buildHud();
}

void BM_Frame2000_Headless(benchmark::State& state) {
    HeadlessDriver d(1.f / 60.f);
    d.Build([] { buildField(0); });
    d.Frame();
    FrameClock clock;
    for (auto _ : state)
        d.Frame();
    gHeadlessMs = clock.PerFrameMs(state.iterations());
    RenderSettings::Reset();
}
BENCHMARK(BM_Frame2000_Headless)->Unit(benchmark::kMillisecond);

void BM_Frame2000_CollectView(benchmark::State& state) {
    HeadlessDriver d(1.f / 60.f);
    d.Build([] { buildField(0); });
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

// The drawers of a window frame, drawing off screen at 1280 x 720.
struct DrawnFrame {
    HeadlessDriver d{1.f / 60.f};
    GlRenderer* renderer = d.world().AddSystem<GlRenderer>(*gWindow);
    std::unique_ptr<UiDrawer> ui = std::make_unique<UiDrawer>(d.world(), *renderer);
    std::unique_ptr<ParticleDrawer> particles = std::make_unique<ParticleDrawer>(d.world(), *renderer);
    std::string error;
    bool Init() {
        return renderer->Init(error) && ui->Init(error) && particles->Init(error) &&
               renderer->SetOffscreenTarget(1280, 720, error);
    }
};

void BM_Frame2000_Drawn(benchmark::State& state) {
    DrawnFrame frame;
    if (!frame.Init()) {
        state.SkipWithError(frame.error.c_str());
        return;
    }
    HeadlessDriver& d = frame.d;
    GlRenderer* renderer = frame.renderer;
    UiDrawer* ui = frame.ui.get();
    d.Build([&] { buildField(static_cast<int>(state.range(0))); });
    d.Frame();
    renderer->Finish();
    FrameClock clock;
    for (auto _ : state) {
        d.Frame();
        renderer->Finish();
    }
    if (state.range(0) == 0) gDrawnMs = clock.PerFrameMs(state.iterations());
    const char* labels[] = {"mixed primitives", "cubes", "the HUD alone"};
    state.SetLabel(labels[state.range(0)]);
    state.counters["ui_items"] = ui->stats().items;
    state.counters["ui_calls"] = ui->stats().drawCalls;
    state.counters["renderers"] = renderer->stats().meshDraws;
    state.counters["calls"] = renderer->stats().drawCalls;
    state.counters["culled"] = renderer->stats().culled;
    RenderSettings::Reset();
}

// The drawn frame of the mixed field under a sky picture, without and with a shower of 2,000
// rain drops falling in front of the camera (the map's rain: a box sheet of small drops).
void BM_Frame2000_DrawnRain(benchmark::State& state) {
    DrawnFrame frame;
    if (!frame.Init()) {
        state.SkipWithError(frame.error.c_str());
        return;
    }
    HeadlessDriver& d = frame.d;
    GlRenderer* renderer = frame.renderer;
    const int drops = static_cast<int>(state.range(0));
    d.Build([&] {
        buildField(0);
        Image sky(1, 8);
        for (int y = 0; y < 8; ++y)
            sky.Set(0, y, ToRgba8(Color::Lerp({0.2f, 0.45f, 0.9f, 1}, {0.65f, 0.8f, 0.95f, 1}, y / 7.f)));
        TextureLibrary::Register("bench-sky", std::move(sky));
        RenderSettings::skybox = std::make_shared<Material>();
        RenderSettings::skybox->SetTexture("_Tex", "bench-sky");
        auto* g = GameObject::Create("Rain");
        g->transform()->SetPosition({0, 16, -14});
        g->transform()->SetEulerAngles({90, 0, 0});
        auto* fx = g->AddComponent<ParticleSystem>();
        fx->playOnAwake = false;
        fx->shape = ParticleShape::Box;
        fx->shapeBox = {26, 26, 0.5f};
        fx->startSpeed = 16.f;
        fx->startLifetime = 0.85f;
        fx->startSize = 0.05f;
        fx->startColor = {0.70f, 0.77f, 0.90f, 0.6f};
        fx->velocityStretch = 0.035f;
        fx->maxParticles = std::max(drops, 1);
        fx->emissionRate = static_cast<float>(drops) / 0.8f;
        fx->simulationSpace = ParticleSimulationSpace::World;
        if (drops > 0) fx->Play();
    });
    d.Seconds(1.0); // the shower fills up
    renderer->Finish();
    for (auto _ : state) {
        d.Frame();
        renderer->Finish();
    }
    state.SetLabel(drops ? "with rain" : "dry");
    state.counters["particles"] = frame.particles->drawn();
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
            ->Arg(2)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_Frame2000_DrawnRain", BM_Frame2000_DrawnRain)
            ->Arg(0)
            ->Arg(2000)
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
    if (gHeadlessMs > 0 || gDrawnMs > 0) {
        std::fprintf(stderr, "render_bench: a frame of %d renderers and %d UI nodes: headless %.2f ms",
                     Renderers, UiNodes, gHeadlessMs);
        if (gDrawnMs > 0)
            std::fprintf(stderr, ", windowed %.2f ms (drawn off screen, GPU work included)\n", gDrawnMs);
        else
            std::fprintf(stderr, ", windowed not measured (no display)\n");
    }
    return 0;
}

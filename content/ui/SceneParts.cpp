/*
 * Builds the pieces that scene builders put together: a splash canvas with its loading bar, the
 * two balance counters, the black transition cover, and a camera with a sun. Each function creates
 * its objects directly in the scene and wires them to the components that drive them later, so the
 * bar starts empty and the cover starts hidden. The functions don't call one another. What they
 * share is the render settings, which BuildCameraAndSun resets for the whole scene.
 */
#include "content/ui/SceneParts.h"

#include "Scripts/InGameCurrency/DiamondText.h"
#include "Scripts/InGameCurrency/MoneyText.h"
#include "Scripts/UI/SplashScreenUI.h"
#include "Scripts/UI/TransitionUI.h"
#include "content/ui/HudRegions.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UiFactory.h"

namespace content {

using namespace engine;
using namespace engine::ui;

SplashScreenUI* BuildSplash(Text** status) {
    Canvas* canvas = CreateCanvas("SplashCanvas");
    canvas->sortOrder = 10;
    auto* splash = canvas->gameObject()->AddComponent<SplashScreenUI>();
    Image* bg = CreateImage("SplashBackground", canvas, {1280, 720}, colors::SplashBackground);
    bg->GetComponent<RectTransform>()->Stretch();
    Text* title = CreateText("Title", canvas, "Lumbo", 72, {600, 100});
    title->alignment = TextAnchor::MiddleCenter;
    title->GetComponent<RectTransform>()->SetAnchoredPosition({0, 80});
    Image* back = CreateImage("LoadingBarBack", canvas, {800, 24}, colors::LoadingBarBack);
    // The bar hangs from the middle of the bottom edge, as the status label does, so the two keep
    // their distance at other canvas heights: the bar spans 108 to 132 above the edge, the label
    // 62 to 98.
    auto* backRect = back->GetComponent<RectTransform>();
    backRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    backRect->SetAnchoredPosition({0, 120});
    Image* bar = CreateImage("LoadingBar", back, {800, 24}, colors::LoadingBar);
    bar->GetComponent<RectTransform>()->Stretch();
    // Progress is shown by the filled share of the picture, not by resizing it; the bar's
    // rectangle stays stretched over its back.
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->SetFillAmount(0);
    Text* label = CreateText("Status", canvas, "", 22, {800, 36});
    label->alignment = TextAnchor::MiddleCenter;
    auto* labelRect = label->GetComponent<RectTransform>();
    labelRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    labelRect->SetAnchoredPosition({0, 80});
    splash->LoadingBar = bar;
    // A caller with no use for the label may pass null.
    if (status) *status = label;
    return splash;
}

// Each balance behind its own icon, side by side in the top right corner: one row keeps the
// strip along the top edge low, so the windows below it keep their height.
void BuildCounters(Canvas* canvas) {
    const Vector2 size = content::hud::CounterSize;
    // Makes one counter and returns its text, so that the caller can put the component that drives
    // the value on the text's own object. With anchor and pivot both at the top right, x is the
    // distance of the panel's right edge from the canvas edge, negative inwards.
    auto corner = [&](const char* name, float x, Color c, const char* icon, Color tint) {
        Image* panel = CreateImage(name, canvas, size, c);
        auto* r = panel->GetComponent<RectTransform>();
        r->SetAnchors({1, 1}, {1, 1});
        r->SetPivot({1, 1});
        r->SetAnchoredPosition({x, -content::hud::Edge});
        // Measured from the panel's left edge, the icon covers 6 to 36 and the text starts at 41,
        // ending 5 short of the right edge. The 46, 18 and 21 here and below belong together.
        Text* t = CreateText("Value", panel, "", 20, {size.x - 46, 40});
        t->alignment = TextAnchor::MiddleRight;
        t->GetComponent<RectTransform>()->SetAnchoredPosition({18, 0});
        Image* mark = CreateImage("Icon", panel, {30, 30}, tint, icon);
        mark->preserveAspect = true;
        mark->raycastTarget = false;
        mark->GetComponent<RectTransform>()->SetAnchoredPosition({-size.x / 2 + 21, 0});
        return t;
    };
    Text* money = corner("MoneyCounter", -content::hud::Edge, {0.10f, 0.30f, 0.12f, 0.85f}, "Icon_Money",
                         Color(0.95f, 0.8f, 0.2f, 1));
    money->gameObject()->AddComponent<MoneyText>();
    // One panel width and one gap further left than the money counter, so the two stay apart if
    // CounterSize changes.
    Text* diamond = corner("DiamondCounter", -content::hud::Edge - size.x - content::hud::Gap,
                           {0.10f, 0.16f, 0.36f, 0.85f}, "Icon_Diamond", Color(0.4f, 0.8f, 1, 1));
    diamond->gameObject()->AddComponent<DiamondText>();
}

void BuildTransition() {
    Canvas* canvas = CreateCanvas("TransitionUI");
    // Far above the splash's 10, so that the cover lies over that canvas too.
    canvas->sortOrder = 100;
    auto* t = canvas->gameObject()->AddComponent<TransitionUI>();
    Image* cover = CreateImage("Cover", canvas, {1280, 720}, Color::black());
    cover->GetComponent<RectTransform>()->Stretch();
    auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    // Both transparent and inactive at the start. Whoever shows the cover has to activate it as
    // well as raise the group's alpha.
    cover->gameObject()->SetActive(false);
    t->TransitionMenu = group;
}

void BuildCameraAndSun(Vector3 position, Vector3 euler, Color sky) {
    auto* camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::MainCameraTag);
    camera->transform()->SetPosition(position);
    camera->transform()->SetEulerAngles(euler);
    auto* cam = camera->AddComponent<Camera>();
    // The scene's look starts plain: its sky colour, no sky picture, no fog. A map's clock
    // brings its own looks in afterwards.
    RenderSettings::Reset();
    // Has to follow the reset above, which would otherwise wipe the colour again.
    RenderSettings::skyboxColor = sky;
    cam->clearFlags = CameraClearFlags::Skybox;
    cam->backgroundColor = sky;
    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>()->color = {1, 0.96f, 0.88f, 1};
}

} // namespace content

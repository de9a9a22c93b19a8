/*
 * Builds the fishing screen: an idle view with the cast button, and a fish view that holds either
 * the wait for a bite or the pull game. The moving parts are stored in the FishingMenu component,
 * whose area widths also set the size of the bar. The cast and reel buttons are returned in the
 * result without listeners, so connecting them is up to the caller.
 */
#include "content/ui/FishingScreen.h"

#include "Scripts/UI/FishingMenu.h"
#include "content/ui/ScreenWidgets.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace content {

using namespace engine;
using namespace engine::ui;
using widgets::AddScreen;

namespace {

// Ties the rectangle to the middle of its parent's bottom edge, so y counts upwards from there and
// the controls keep their distance from the bottom on any screen height.
RectTransform* bottomCentre(RectTransform* r, Vector2 at) {
    r->SetAnchors({0.5f, 0}, {0.5f, 0});
    r->SetAnchoredPosition(at);
    return r;
}

Button* bigButton(const char* name, Transform* parent, const char* label, Vector2 at, Color c) {
    Button* b = CreateButton(name, RectTransform::Of(parent->gameObject()), label, {220, 80});
    b->GetComponent<Image>()->color = c;
    bottomCentre(b->GetComponent<RectTransform>(), at);
    if (auto* t = b->GetComponentInChildren<Text>()) t->fontSize = 30;
    return b;
}

// Labels ignore the pointer, so a tap on one goes through to what lies behind it.
Text* label(const char* name, Transform* parent, const char* text, Vector2 at, int size = 24) {
    Text* t = CreateText(name, RectTransform::Of(parent->gameObject()), text, size, {660, 36});
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    bottomCentre(t->rectTransform(), at);
    return t;
}

} // namespace

FishingScreen BuildFishingScreen(Transform* menus) {
    FishingScreen out;
    auto* menu = AddScreen<FishingMenu>(menus, "Fishing");
    Transform* root = menu->transform();
    out.menu = menu;

    // The key hints name the desktop's keys; a phone taps the buttons.
    const bool desktop = Application::platform() != RuntimePlatform::Android;
    RectTransform* idle = CreateNode("IdleMenu", root);
    // The views fill the screen, because the positions of their children count from the view's own
    // bottom edge.
    idle->Stretch();
    out.cast = bigButton("Cast", idle->transform(), "LEMPAR", {0, 262}, {0.15f, 0.55f, 0.75f, 0.95f});
    if (desktop) label("Key", idle->transform(), "Spasi / klik untuk melempar kail", {0, 205}, 18);
    idle->gameObject()->SetActive(false);
    menu->IdleMenu = idle->gameObject();

    RectTransform* fish = CreateNode("FishMenu", root);
    fish->Stretch();
    RectTransform* waiting = CreateNode("Waiting", fish->transform());
    waiting->Stretch();
    label("Text", waiting->transform(), "Menunggu ikan menyambar umpan...", {0, 330}, 24);
    // Waiting is left active inside the hidden fish view, so switching on FishMenu alone shows the
    // waiting text and this button.
    out.reel = bigButton("Reel", waiting->transform(), "TARIK", {0, 262}, {0.55f, 0.4f, 0.2f, 0.95f});
    if (desktop) label("Key", waiting->transform(), "Spasi untuk menggulung tanpa ikan", {0, 205}, 18);

    RectTransform* game = CreateNode("PullGame", fish->transform());
    game->Stretch();
    // Wide enough for the zone wherever it lands: its centre goes as far as the arrow swings.
    const float barWidth = 2 * (menu->FullAreaWidth + menu->SafeAreaWidth);
    // The area widths are half widths. With a full width of 200 and a safe one of 40, the bar is
    // 480 wide: a zone centred at 200 reaches 240, exactly the bar's end.
    Image* bar = CreateImage("PullBar", game, {barWidth, 40}, {0.12f, 0.12f, 0.16f, 0.85f});
    bottomCentre(bar->rectTransform(), {0, 330});
    auto* pulse = bar->gameObject()->AddComponent<TweenAnimation>();
    pulse->type = TweenAnimationType::Scale;
    pulse->from = {1.08f, 1.3f, 1};
    pulse->to = {1, 1, 1};
    pulse->duration = 0.3f;
    pulse->autoplay = false;
    Image* target = CreateImage("TargetArea", bar, {2 * menu->SafeAreaWidth, 40}, {0.95f, 0.75f, 0.2f, 0.9f});
    target->raycastTarget = false;
    // A child of the yellow zone, so the green centre moves along when the zone is placed.
    Image* good = CreateImage("Good", target, {2 * menu->GoodAreaWidth, 40}, {0.3f, 0.85f, 0.35f, 1});
    good->raycastTarget = false;
    // Created after the zone, so the arrow draws over it.
    Image* arrow = CreateImage("Arrow", bar, {10, 34}, {0.98f, 0.98f, 0.98f, 1});
    arrow->raycastTarget = false;
    auto* hop = arrow->gameObject()->AddComponent<TweenAnimation>();
    hop->type = TweenAnimationType::Scale;
    // Starts the arrow at 22 by about 48 units and shrinks it back to 10 by 34 each time the tween
    // is played.
    hop->from = {2.2f, 1.4f, 1};
    hop->to = {1, 1, 1};
    hop->duration = 0.25f;
    hop->autoplay = false;
    Image* timer = CreateImage("Timer", game, {barWidth, 10}, {0.9f, 0.3f, 0.25f, 1});
    timer->type = ImageType::Filled;
    timer->raycastTarget = false;
    bottomCentre(timer->rectTransform(), {0, 298});
    label("Hint", game->transform(), "Tarik saat panah di zona kuning, tepat di tengah hijau!", {0, 380}, 20);
    Text* tapText = label("Tap", game->transform(), "TARIK! (Spasi / klik)", {0, 250}, 28);
    tapText->color = {1, 0.95f, 0.6f, 1};
    // The game starts hidden within the fish view, so both flags must be on before it shows.
    game->gameObject()->SetActive(false);
    fish->gameObject()->SetActive(false);

    menu->FishMenu = fish->gameObject();
    menu->Arrow = arrow->rectTransform();
    menu->TargetArea = target->rectTransform();
    menu->PullBar = bar->rectTransform();
    menu->PullTimerUI = timer;
    return out;
}

} // namespace content

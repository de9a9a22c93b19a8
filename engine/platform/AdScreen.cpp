/*
 * Builds the whole ad panel in the constructor and keeps handles to just the three parts needed
 * later: the root, the countdown text and the close button. SetSecondsLeft rewrites the countdown,
 * SetEarned replaces it and reveals the button, and the destructor removes the root object.
 */
#include "engine/platform/AdScreen.h"

#include "engine/core/World.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFactory.h"

#include <string>

namespace engine {

using namespace engine::ui;

namespace {

// The client speaks the device's language, as a real one does.
std::string countdownText(int seconds) {
    return "Hadiah dalam " + std::to_string(seconds) + " detik";
}

Text* text(const char* name, Component* parent, const std::string& value, int size, Vector2 box, Vector2 at,
           Color color) {
    // CreateText gets the box size but no position; the offset is then applied from whatever
    // anchors the text has. A caller that moves the anchors, as the countdown does, has to set the
    // position again.
    Text* t = CreateText(name, parent, value, size, box);
    t->rectTransform()->SetAnchoredPosition(at);
    t->alignment = TextAnchor::MiddleCenter;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

} // namespace

AdScreen::AdScreen(int seconds, int sortOrder, std::function<void()> onClose) {
    Canvas* canvas = CreateCanvas("AdScreen");
    canvas->sortOrder = sortOrder;
    DontDestroyOnLoad(canvas->gameObject());
    root_ = canvas->gameObject();

    Image* panel = CreateImage("Panel", canvas, {}, Color(0.05f, 0.06f, 0.09f, 1));
    panel->rectTransform()->Stretch();

    Image* badge = CreateImage("Badge", panel, {90, 36}, Color(0.95f, 0.75f, 0.2f, 1));
    // The decorations take no raycasts, so a click on them lands on the full-screen panel behind.
    badge->raycastTarget = false;
    badge->rectTransform()->SetAnchors({0, 1}, {0, 1});
    badge->rectTransform()->SetPivot({0, 1});
    badge->rectTransform()->SetAnchoredPosition({24, -24});
    text("Text", badge, "Iklan", 20, {90, 36}, {0, 0}, Color(0.1f, 0.1f, 0.1f, 1));

    Image* creative = CreateImage("Creative", panel, {760, 430}, Color(0.2f, 0.55f, 0.75f, 1));
    creative->raycastTarget = false;
    creative->rectTransform()->SetAnchoredPosition({0, -10});
    text("Headline", creative, "Iklan Uji", 56, {700, 80}, {0, 90}, Color::white());
    text("Body", creative, "Tonton iklan ini sampai selesai untuk mendapatkan hadiahmu.", 24, {680, 90},
         {0, -40}, Color(0.92f, 0.96f, 1, 1));

    Text* countdown = text("Countdown", panel, countdownText(seconds), 24, {360, 40}, {0, 0}, Color::white());
    countdown->rectTransform()->SetAnchors({1, 1}, {1, 1});
    countdown->rectTransform()->SetPivot({1, 1});
    // Measured from the top right corner. The close button covers 20 to 76 units from the right
    // edge (offset 20, width 56), so text ending at 96 leaves a gap of 20.
    countdown->rectTransform()->SetAnchoredPosition({-96, -22});
    countdown->alignment = TextAnchor::MiddleRight;
    countdown_ = countdown;

    Button* close = CreateButton("Close", panel, "X", {56, 56});
    close->GetComponent<Image>()->color = Color(0.9f, 0.9f, 0.9f, 1);
    close->rectTransform()->SetAnchors({1, 1}, {1, 1});
    close->rectTransform()->SetPivot({1, 1});
    close->rectTransform()->SetAnchoredPosition({-20, -14});
    if (auto* label = close->transform()->GetChild(0)->gameObject()->GetComponent<Text>()) {
        label->color = Color(0.1f, 0.1f, 0.1f, 1);
        label->fontSize = 28;
    }
    close->onClick.AddListener(canvas, std::move(onClose));
    // Starts hidden; SetEarned shows it through the close_ handle.
    close->gameObject()->SetActive(false);
    close_ = close->gameObject();
}

AdScreen::~AdScreen() {
    // Does nothing after Release, which empties the handle, or when there is no current world left
    // to destroy the object in.
    if (GameObject* g = root_.Get(); g && World::CurrentOrNull()) engine::Destroy(g);
}

void AdScreen::SetSecondsLeft(int seconds) {
    if (Text* t = countdown_.Get()) t->text = countdownText(seconds);
}

void AdScreen::SetEarned() {
    if (Text* t = countdown_.Get()) t->text = "Hadiah didapat";
    if (GameObject* c = close_.Get()) c->SetActive(true);
}

} // namespace engine

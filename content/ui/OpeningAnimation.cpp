#include "content/ui/OpeningAnimation.h"

#include "Scripts/Gameplay/TweenRestart.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"

namespace content {

namespace {

engine::ui::CanvasGroup* groupOf(engine::GameObject* g) {
    if (auto* group = g->GetComponent<engine::ui::CanvasGroup>()) return group;
    return g->AddComponent<engine::ui::CanvasGroup>();
}

engine::TweenAnimation* fade(engine::GameObject* g, float seconds) {
    auto* tween = g->AddComponent<engine::TweenAnimation>();
    tween->type = engine::TweenAnimationType::Fade;
    // Never quite transparent: a subtree at alpha 0 takes no clicks, and a popup may be
    // answered in the frame it opens.
    tween->fromAlpha = OpeningAlpha;
    tween->toAlpha = 1;
    tween->duration = seconds;
    tween->ease = engine::Ease::OutQuad;
    tween->autoplay = false;
    // Not the node's own image: the group, so its children fade with it.
    tween->graphic = groupOf(g);
    return tween;
}

} // namespace

void AddOpeningAnimation(engine::Component* node) {
    engine::GameObject* g = node->gameObject();
    auto* scale = g->AddComponent<engine::TweenAnimation>();
    scale->type = engine::TweenAnimationType::Scale;
    scale->from = {OpeningScale, OpeningScale, 1};
    scale->to = engine::Vector3::one();
    scale->duration = OpeningSeconds;
    scale->ease = engine::Ease::OutBack;
    scale->autoplay = false;
    fade(g, OpeningSeconds);
}

void AddPanelFade(engine::Component* node) {
    engine::GameObject* g = node->gameObject();
    fade(g, OpeningSeconds * 0.75f);
    if (!g->GetComponent<TweenRestart>()) g->AddComponent<TweenRestart>();
}

} // namespace content

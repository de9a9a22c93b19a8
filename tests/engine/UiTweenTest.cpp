/*
 * Fades an image's colour and a canvas group's alpha through the world's tween manager and checks
 * where both end.
 */
#include "engine/testing/HeadlessDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(UiTween, FadesReachImagesAndCanvasGroups) {
    HeadlessDriver d(0.1f);
    auto* go = GameObject::Create("Panel");
    auto* image = go->AddComponent<ui::Image>();
    auto* group = go->AddComponent<ui::CanvasGroup>();
    auto& tweens = d.world().GetSystem<TweenManager>();
    tweens.Fade(image, 0.f, 1.f).SetEase(Ease::Linear);
    tweens.Fade(group, 0.25f, 1.f).SetEase(Ease::Linear);
    // Twelve frames of 0.1 s make 1.2 s, past the one-second fades, so both rest on their targets.
    d.Frames(12);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
}

#pragma once
// Parts that several scene builders share: the splash, the money and diamond counters, the
// transition cover, a camera and light.
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class SplashScreenUI;

namespace content {

// The splash canvas: background, title, loading bar ("LoadingBarBack/LoadingBar") and the
// one-line status label ("Status"), which is returned through `status`.
SplashScreenUI* BuildSplash(engine::ui::Text** status);
// The money and diamond counters, top right of a canvas.
void BuildCounters(engine::ui::Canvas* canvas);
// The map transition screen with its cover, kept across loads.
void BuildTransition();
// A main camera looking at the origin from `position`, and a sun.
void BuildCameraAndSun(engine::Vector3 position, engine::Vector3 euler, engine::Color sky);

namespace colors {
inline constexpr engine::Color SplashBackground{0.05f, 0.20f, 0.24f, 1};
inline constexpr engine::Color LoadingBar{0.98f, 0.75f, 0.18f, 1};
inline constexpr engine::Color LoadingBarBack{0.02f, 0.08f, 0.10f, 1};
inline constexpr engine::Color Sky{0.55f, 0.78f, 0.92f, 1};
} // namespace colors

} // namespace content

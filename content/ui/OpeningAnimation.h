#pragma once
// How a screen's window or a popup opens: it grows from a little smaller and fades in, over
// OpeningSeconds, eased. The tweens wait (no autoplay) until the screen's Menu or a TweenRestart
// restarts them, so a screen whose Menu has Animation off opens still.
//   the node gets a CanvasGroup (the fade covers everything in it) and two TweenAnimations:
//   a Scale from OpeningScale to 1 and a Fade of the group from OpeningAlpha to 1.
#include "engine/scene/Component.h"

namespace content {

inline constexpr float OpeningSeconds = 0.2f;
inline constexpr float OpeningScale = 0.85f;
inline constexpr float OpeningAlpha = 0.25f;

void AddOpeningAnimation(engine::Component* node);
// The same fade alone, shorter: a tab panel or a small panel inside an open screen, restarted
// by the TweenRestart put beside it each time the panel is shown.
void AddPanelFade(engine::Component* node);

} // namespace content

#pragma once
// Where each part of the HUD lives, in canvas units (the canvas scaler's 1280 x 720 units, so
// every region scales with the screen). Each has its own place, anchored to a screen edge:
//   scene buttons  top left, a column two buttons wide and five high
//   counters       top right, side by side
//   toasts         the strip between them along the top edge; a long toast wraps to a second
//                  line, a still longer one is drawn smaller
//   windows        the rest below that strip, right of the scene buttons (a screen's dark
//                  background covers the touch controls and the interaction button)
//   a window that leaves the map in reach (the welcome) also keeps above the interaction
//   button and, on touch, left of the action buttons up the right edge
// The touch controls and the interaction button keep the bottom corners and bottom centre.
#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
}

namespace content::hud {

constexpr float Edge = 16; // from the screen's edges
constexpr float Gap = 8;   // between two regions

constexpr engine::Vector2 SceneButtonCell{136, 44};
constexpr float SceneButtonSpacing = 6;
constexpr int SceneButtonColumns = 2;
constexpr int SceneButtonRows = 5;
constexpr engine::Vector2 SceneButtonsSize{
    SceneButtonColumns * SceneButtonCell.x + (SceneButtonColumns - 1) * SceneButtonSpacing,
    SceneButtonRows* SceneButtonCell.y + (SceneButtonRows - 1) * SceneButtonSpacing};

constexpr engine::Vector2 CounterSize{170, 44};
constexpr float CountersWidth = 2 * CounterSize.x + Gap;

// Two lines of a toast (a one-line toast is 56 high).
constexpr float ToastHeight = 64;
// The top strip's height, toasts and counters.
constexpr float TopStrip = Edge + ToastHeight;

// The interaction button's top edge above the screen's bottom, and how far the touch action
// buttons reach in from the right edge.
constexpr float InteractTop = 186;
constexpr float TouchActionsWidth = 188;

// Lays a screen's stretched menu node over the windows' region; its ShrinkToFit (added if
// missing, keeping `Gap` to each side) keeps `window` whole inside it. `mapInReach`: the window
// has no dark background, so it also keeps clear of the interaction button and touch controls.
void PlaceInWindowRegion(engine::ui::RectTransform* menuRoot, engine::ui::RectTransform* window,
                         bool mapInReach = false);

} // namespace content::hud

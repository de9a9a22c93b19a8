#pragma once
#include "CommandLine.h"

namespace app {

// Plays the game in a window: real frame time (at most a third of a second a frame), until
// the window closes or the game quits. With --screenshot FILE it draws --frames N frames
// (default 1) at the fixed --dt step off screen, writes the last as a PNG and returns.
// The scene is drawn with its particles and the UI on top; SDL's mouse, touch, key and text
// events reach the engine's input (the mouse as a finger with --platform android); sound
// plays through the default device, or not at all when none opens (one log line says so) and
// in screenshots.
// Returns the process exit status: 2 when no window or OpenGL context can be had.
int RunWindow(const Options& options);

} // namespace app

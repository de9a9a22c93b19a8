#pragma once
// The screen is one thing for drawing and for input: the window sets its size each frame.
#include "engine/input/Screen.h"

#pragma once
#include "CommandLine.h"

namespace app {

// Runs the game headless at a fixed frame step, prints the transcript and the state hash.
// Returns the process exit status.
int RunSimulator(const Options& options);

} // namespace app

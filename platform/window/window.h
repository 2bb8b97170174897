// The game in a window: SDL2, OpenGL 3.3 and Dear ImGui around the same frame the headless runner runs.
#pragma once
#include "platform/runner/runner.h"

namespace arcade {

// Opens the window and plays until it is closed, the game quits, or --frames runs out. Returns the
// exit code: 1 without a display or when the first scene cannot be loaded.
int windowMain(RunOptions& o);

}  // namespace arcade

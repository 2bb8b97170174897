// The stage rules a controller of any stage kind may call, without reaching for the stage
// controller itself. Each acts on the scene's live `LevelControlScript`; with none (a scene that is
// no stage) a win does nothing.
#pragma once

namespace arcade::stage {

// Whether the stage is in play: neither won nor stopped by the continue countdown. A controller
// that should stand still once play is over asks this.
bool inPlay();
// Whether the stage is won.
bool won();

// Ends the stage as won (`LevelControlScript::youWin`).
void win();
// Wins in every frame in which the stage clock shows `seconds` or less: a survival stage calls it
// every frame.
void winWhenTheClockShows(int seconds);

}  // namespace arcade::stage

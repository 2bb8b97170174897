// The stage rules a controller of any stage kind may call, without reaching for the stage
// controller, the clock, the hearts or the score itself. They act on the scene's live
// `LevelControlScript`; in a scene without one (no stage) play is always on and a win does nothing.
#pragma once
#include <string>

namespace arcade::stage {

// Whether the stage is in play: neither won nor stopped by the continue countdown or a loss. A controller
// that should stand still once play is over asks this.
bool inPlay();
// Whether the stage is won.
bool won();

// Ends the stage as won (`LevelControlScript::youWin`): the first call shows the win, starts the
// time bonus and schedules the next scene; later calls do nothing.
void win();
// Wins in every frame in which the stage clock shows `seconds` or less: a survival stage calls it
// every frame.
void winWhenTheClockShows(int seconds);
// Stops play and opens the continue countdown, naming why on its panel ("OUT OF TIME"); a coin
// continues, else the stage is lost. Without a countdown in the scene the stage is lost at once.
void lose(const std::string& why);

// Takes one heart; the last one opens the continue countdown. A won stage, or one with no heart left,
// takes none.
void takeHeart();
// Adds to the running score.
void addPoints(int points);

}  // namespace arcade::stage

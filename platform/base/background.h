// Work the game started on another thread (a mail send) and whose outcome it will post back.
// The headless runner waits for it before each frame, so a run does not depend on the machine's speed.
#pragma once

namespace arcade::background {

void begin();  // a piece of work starts; call from any thread
void end();    // it ended and its outcome is posted
bool busy();
// Returns once no work is under way, or after `maxSeconds` (false then).
bool waitIdle(double maxSeconds = 600);

}  // namespace arcade::background

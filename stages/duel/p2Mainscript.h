// p2Mainscript: player 2 of the two-player scenes. H / F walk, T jumps, F / H turn; touches in the
// bottom third of the screen step it and the virtual "Jump" button jumps. Lasting the clock down to
// 10 seconds wins the stage.
#pragma once
#include "core/shared/players.h"
#include "stages/duel/duelplayer.h"

namespace arcade {

class p2Mainscript : public duelplayer<p2Mainscript, shared::controllerfields<p2Mainscript>> {
public:
  void start() override;
  void update() override;
};

}  // namespace arcade

// twoDmovement: the mini-game walker. Player 1's keys (D / A walk, W or up jumps, A / D and the arrows
// turn) with player 2's touch steps, "Jump" button and clock rule: a mini-game using it is won by
// lasting until the clock reads 10. Its gate is its own and nothing else closes it, so it keeps
// answering while the continue countdown runs. It plays "walk" on player 1's animation handle.
#pragma once
#include "core/shared/players.h"
#include "stages/duel/duelplayer.h"

namespace arcade {

class twoDmovement : public duelplayer<twoDmovement, shared::controllerfields<twoDmovement>> {
public:
  void start() override;
  void update() override;
};

}  // namespace arcade

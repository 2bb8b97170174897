// p2Mainscript: player 2's frame.
#include "stages/duel/p2Mainscript.h"

namespace arcade {

void p2Mainscript::start() {
  onehit = true;
  startPlayer(gameObject()->animator.get());
}

void p2Mainscript::update() {
  touchSteps();
  if (arcade::input().buttonDown("Jump")) jumpIfGrounded();
  if (key(Key::H) && input) command(+1);
  if (key(Key::F) && input) command(-1);
  if (keyDown(Key::T)) jumpIfGrounded();
  winOnTheClock();
  if (keyDown(Key::F)) turnLeft();
  if (keyDown(Key::H)) turnRight();
}

ARCADE_COMPONENT(p2Mainscript) {
  registerDuelPlayer(c);
  shared::registerControllerFields(c, true);
}

}  // namespace arcade

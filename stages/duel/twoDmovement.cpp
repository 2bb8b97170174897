// twoDmovement: the mini-game walker's frame.
#include "stages/duel/twoDmovement.h"

#include "stages/duel/minigamesmovement.h"
#include "stages/duel/p2Mainscript.h"

namespace arcade {

void twoDmovement::start() {
  startPlayer(minigamesmovement::anim.get());
  p2Mainscript::input = true;
}

void twoDmovement::update() {
  touchSteps();
  if (arcade::input().buttonDown("Jump")) jumpIfGrounded();
  if (key(Key::D) && input) command(+1);
  if (key(Key::A) && input) command(-1);
  if (keyDown(Key::W) || keyDown(Key::Up)) jumpIfGrounded();
  winOnTheClock();
  if (keyDown(Key::A) || keyDown(Key::Left)) turnLeft();
  if (keyDown(Key::D) || keyDown(Key::Right)) turnRight();
}

ARCADE_COMPONENT(twoDmovement) {
  registerDuelPlayer(c);
  shared::registerControllerFields(c, false);
}

}  // namespace arcade

// twoDmovement: the mini-game walker's frame.
#include "stages/duel/twoDmovement.h"
#include "core/controls/controls.h"

#include "stages/duel/minigamesmovement.h"
#include "stages/duel/p2Mainscript.h"

namespace arcade {

// Start hands `minigamesmovement::anim` to `startPlayer` and sets `p2Mainscript::input`; each
// update then runs touch steps, jumps and walking, the clock rule, and turns last.
void twoDmovement::start() {
  startPlayer(minigamesmovement::anim.get());
  p2Mainscript::input = true;
}

void twoDmovement::update() {
  touchSteps();
  if (arcade::input().buttonDown("Jump")) jumpIfGrounded();
  // Of the key checks in this method only walking tests `input`; holding both keys issues +1 and
  // then -1 in the same frame.
  if (controls::held(controls::Action::WalkRight) && input) command(+1);
  if (controls::held(controls::Action::WalkLeft) && input) command(-1);
  if (controls::pressed(controls::Action::Jump) || keyDown(Key::Up)) jumpIfGrounded();
  winOnTheClock();
  if (controls::pressed(controls::Action::WalkLeft) || keyDown(Key::Left)) turnLeft();
  if (controls::pressed(controls::Action::WalkRight) || keyDown(Key::Right)) turnRight();
}

ARCADE_COMPONENT(twoDmovement) {
  registerDuelPlayer(c);
  shared::registerControllerFields(c, false);
}

}  // namespace arcade

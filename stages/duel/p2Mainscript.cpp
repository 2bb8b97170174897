// p2Mainscript: player 2's frame.
#include "stages/duel/p2Mainscript.h"
#include "core/controls/controls.h"

namespace arcade {

void p2Mainscript::start() {
  onehit = true;
  startPlayer(gameObject()->animator.get());
}

void p2Mainscript::update() {
  touchSteps();
  // The qualifier is needed because the inherited gate flag, also called input, hides the function
  // here.
  if (arcade::input().buttonDown("Jump")) jumpIfGrounded();
  // Only command needs the gate tested by its caller; touchSteps, jumpIfGrounded and the turns
  // test it themselves.
  if (controls::held(controls::Action::P2Right) && input) command(+1);
  if (controls::held(controls::Action::P2Left) && input) command(-1);
  if (controls::pressed(controls::Action::P2Jump)) jumpIfGrounded();
  winOnTheClock();
  if (controls::pressed(controls::Action::P2Left)) turnLeft();
  if (controls::pressed(controls::Action::P2Right)) turnRight();
}

ARCADE_COMPONENT(p2Mainscript) {
  registerDuelPlayer(c);
  shared::registerControllerFields(c, true);
}

}  // namespace arcade

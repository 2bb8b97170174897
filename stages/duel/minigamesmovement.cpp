// minigamesmovement: player 1's frame.
#include "stages/duel/minigamesmovement.h"
#include "core/controls/controls.h"

#include "stages/duel/p2Mainscript.h"

namespace arcade {

void minigamesmovement::start() {
  releaseButtons();
  onehit = true;
  startPlayer(gameObject()->animator.get());
  // The gates are class-wide and an opened chest shuts both, so player 2's is reopened here too.
  p2Mainscript::input = true;
}

void minigamesmovement::update() {
  // command does not test the gate, unlike the jump and turn helpers. At speed 2 a left command
  // walks -2 while control is 1, and +2 once turnLeft has made it 2.
  if (input) eachHeld([this](int d) { command(d); });
  if (controls::pressed(controls::Action::Jump) || keyDown(Key::Up)) jumpIfGrounded();
  if (controls::pressed(controls::Action::WalkLeft) || keyDown(Key::Left)) turnLeft();
  if (controls::pressed(controls::Action::WalkRight) || keyDown(Key::Right)) turnRight();
}

ARCADE_COMPONENT(minigamesmovement) {
  registerDuelPlayer(c);
  shared::registerControllerFields(c, true);
  kit::registerHeldButtons(c);
  c.method("jumptrue", &minigamesmovement::jumptrue);
  c.method("faceleft", &minigamesmovement::faceleft);
  c.method("faceright", &minigamesmovement::faceright);
}

}  // namespace arcade

// minigamesmovement: player 1's frame.
#include "stages/duel/minigamesmovement.h"

#include "stages/duel/p2Mainscript.h"

namespace arcade {

// Drives player 1 from two sources: button callbacks set held flags that update reads, and keys
// are polled directly. Both end in the steps inherited from duelplayer. Starting this controller
// also opens player 2's gate.
void minigamesmovement::start() {
  moveleft = moveright = false;
  onehit = true;
  startPlayer(gameObject()->animator.get());
  p2Mainscript::input = true;
}

void minigamesmovement::update() {
  if (moveright && input) command(+1);
  if (moveleft && input) command(-1);
  if (key(Key::D) && input) command(+1);
  if (key(Key::A) && input) command(-1);
  if (keyDown(Key::W) || keyDown(Key::Up)) jumpIfGrounded();
  // Turning comes after walking. Pressing A while facing right first steps backwards, then flips
  // control to 2, so the next frame's step is forwards along the reversed axis: the same way on
  // screen.
  if (keyDown(Key::A) || keyDown(Key::Left)) turnLeft();
  if (keyDown(Key::D) || keyDown(Key::Right)) turnRight();
}

ARCADE_COMPONENT(minigamesmovement) {
  registerDuelPlayer(c);
  c.global("jump", &minigamesmovement::jump);
  c.method("moverighttrue", &minigamesmovement::moverighttrue);
  c.method("moverightfalse", &minigamesmovement::moverightfalse);
  c.method("moverlefttrue", &minigamesmovement::moverlefttrue);
  c.method("moverleftfalse", &minigamesmovement::moverleftfalse);
  c.method("jumptrue", &minigamesmovement::jumptrue);
  c.method("faceleft", &minigamesmovement::faceleft);
  c.method("faceright", &minigamesmovement::faceright);
}

}  // namespace arcade

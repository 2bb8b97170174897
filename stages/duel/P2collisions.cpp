// P2collisions: the race finish.
#include "stages/duel/P2collisions.h"

#include "core/shared/players.h"
#include "stages/duel/p2Mainscript.h"

namespace arcade {

namespace {
// Ends the race for whichever tagged player arrives first. The trigger disarms itself before
// starting that player's sequence, so an entry during the one-second pause cannot start a rival
// scene load. Both sequences share this template, whose parameter selects the class-wide gate and
// animator of the winner; the loser's gate is left alone.
template <class Fields>
Task finish(int scene) {
  Fields::input = false;
  co_await wait(0);
  if (Animator* a = Fields::anim.get()) a->play("attack01");
  co_await wait(1);
  loadScene(scene);
}
}  // namespace

void P2collisions::onTriggerEnter(GameObject& other) {
  if (!oneheart) return;
  if (other.tag == "Player1") {
    oneheart = false;
    startCoroutine("waiter");
  } else if (other.tag == "Player2") {
    oneheart = false;
    startCoroutine("p2collided");
  }
}

Task P2collisions::waiter() { return finish<shared::ballmobile>(player1WinScene); }
Task P2collisions::p2collided() { return finish<p2Mainscript>(player2WinScene); }

ARCADE_COMPONENT(P2collisions) {
  c.field("oneheart", &P2collisions::oneheart);
  c.sequence("waiter", &P2collisions::waiter);
  c.sequence("p2collided", &P2collisions::p2collided);
}

}  // namespace arcade

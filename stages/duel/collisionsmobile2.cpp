// collisionsmobile2: hits and respawns of the shared two-player stage.
#include "stages/duel/collisionsmobile2.h"

#include "core/clock/hearts.h"
#include "core/score/pointsrecord.h"
#include "stages/duel/minigamesmovement.h"
#include "stages/duel/p2Mainscript.h"

namespace arcade {

// Turns a player's entry into a timed hit sequence while a separate endless coroutine replays the
// particles. Two locks guard a hit: oneheart belongs to this hazard, and onehit belongs to the
// player across all hazards. Both are taken in the trigger and given back at the end of the
// sequence.
void collisionsmobile2::start() {
  checkpoint = 0;
  startCoroutine("effectparticle");
}

void collisionsmobile2::onTriggerEnter(GameObject& other) {
  // One lock serves both players, so while one is being hit this hazard ignores the other.
  if (oneheart != 3) return;
  if (other.tag == "Player" && minigamesmovement::onehit) {
    minigamesmovement::onehit = false;
    oneheart = 2;
    pointsrecord::closeOutRun();
    startCoroutine("waiter");
  } else if (other.tag == "Player2" && p2Mainscript::onehit) {
    p2Mainscript::onehit = false;
    oneheart = 2;
    startCoroutine("waiter2");
  }
}

// The type argument picks whose class-wide gate, hit flag and animator the shared sequence uses;
// the argument is the object it moves.
Task collisionsmobile2::waiter() { return hit<minigamesmovement>(player); }
Task collisionsmobile2::waiter2() { return hit<p2Mainscript>(player2); }

template <class Fields>
Task collisionsmobile2::hit(Ref<GameObject> who) {
  Fields::input = false;
  co_await wait(0);
  auto play = [](const char* state) {
    if (Animator* a = Fields::anim.get()) a->play(state);
  };
  playSound(punch, 0);
  play("damage");
  playSound(punch, 0);
  co_await wait(0.5f);
  play("attack01");
  playSound(blast, 1);
  co_await wait(1.2f);
  play("walk");
  const Ref<GameObject>* points[] = {&point, &point1, &point2};
  // Once the key sets checkpoint to 1, point1 is used; an index outside 0 to 2 or an unset point
  // falls back to point.
  GameObject* at = checkpoint >= 0 && checkpoint <= 2 ? points[checkpoint]->get() : nullptr;
  if (!at) at = point.get();
  if (who && at) who->setPosition(at->position());
  hearts::health -= 1;
  co_await wait(0.1f);
  // Control and both locks return only 0.1 s after the move, about 1.8 s after the hit, so the
  // player has already left for the respawn point when hits count again.
  Fields::input = true;
  Fields::onehit = true;
  oneheart = 3;
}

Task collisionsmobile2::effectparticle() {
  for (;;) {
    co_await wait(0.5f);
    GameObject* from = effect ? effect.get() : gameObject();
    if (from->particles) from->particles->play();
  }
}

void collisionsmobile2::playSound(const Ref<GameObject>& source, size_t ownIndex) {
  AudioSource* s = source ? source->sound(0) : gameObject()->sound(ownIndex);
  if (s) s->play();
}

ARCADE_COMPONENT(collisionsmobile2) {
  c.field("punch", &collisionsmobile2::punch);
  c.field("blast", &collisionsmobile2::blast);
  c.field("effect", &collisionsmobile2::effect);
  c.field("oneheart", &collisionsmobile2::oneheart);
  c.field("player", &collisionsmobile2::player);
  c.field("player2", &collisionsmobile2::player2);
  c.field("point", &collisionsmobile2::point);
  c.field("point1", &collisionsmobile2::point1);
  c.field("point2", &collisionsmobile2::point2);
  c.sequence("waiter", &collisionsmobile2::waiter);
  c.sequence("waiter2", &collisionsmobile2::waiter2);
  c.sequence("effectparticle", &collisionsmobile2::effectparticle);
  c.global("checkpoint", &collisionsmobile2::checkpoint);
}

}  // namespace arcade

// keyscript: the key's spin and its taking.
#include "stages/duel/keyscript.h"

#include "core/audio/audioscript.h"
#include "stages/duel/chestopen.h"
#include "stages/duel/collisionsmobile2.h"

namespace arcade {

// Spins the key by frame time, a quarter turn a second at speed 1, and reacts to either player's
// touch. The touch moves the respawn index on at once, and a coroutine records the owner for
// chestopen before destroying the key.
void keyscript::update() { gameObject()->rotate({0, 90 * speed * deltaTime(), 0}, false); }

void keyscript::onTriggerEnter(GameObject& other) {
  const bool p1 = other.tag == "Player", p2 = other.tag == "Player2";
  // Needed because the choice of sequence below treats whatever is not player 1 as player 2.
  if (!p1 && !p2) return;
  if (AudioSource* s = audioscript::keycollected.get()) s->play();
  if (p1 && keyparticle && keyparticle->particles) keyparticle->particles->play();
  collisionsmobile2::checkpoint = 1;
  startCoroutine(p1 ? "waiter" : "waiter2");
}

Task keyscript::waiter() { return owned(1); }
Task keyscript::waiter2() { return owned(2); }

Task keyscript::owned(int owner) {
  chestopen::chestkey = owner;
  co_await wait(0.1f);
  destroy(gameObject());
}

ARCADE_COMPONENT(keyscript) {
  c.field("keyparticle", &keyscript::keyparticle);
  c.field("speed", &keyscript::speed);
  c.sequence("waiter", &keyscript::waiter);
  c.sequence("waiter2", &keyscript::waiter2);
}

}  // namespace arcade

// chestopen: the chest's opening.
#include "stages/duel/chestopen.h"

#include "core/audio/audioscript.h"
#include "stages/duel/minigamesmovement.h"
#include "stages/duel/p2Mainscript.h"

namespace arcade {

// Matches the entering player's tag against the owner number that keyscript stores in chestkey,
// then closes both gates and shows the panel from a short coroutine.
void chestopen::onTriggerEnter(GameObject& other) {
  if (other.tag == "Player" && chestkey == 1) {
    // collisionsmobile2 starts a player 1 hit only while this flag is set.
    minigamesmovement::onehit = false;
    open();
  } else if (other.tag == "Player2" && chestkey == 2) {
    open();
  }
}

void chestopen::open() {
  if (AudioSource* s = audioscript::boxopened.get()) s->play();
  minigamesmovement::input = false;
  p2Mainscript::input = false;
  startCoroutine("waiter");
}

Task chestopen::waiter() {
  co_await wait(0.1f);
  show(ratingspanel.get());
}

ARCADE_COMPONENT(chestopen) {
  c.field("ratingspanel", &chestopen::ratingspanel);
  c.sequence("waiter", &chestopen::waiter);
  c.global("chestkey", &chestopen::chestkey);
}

}  // namespace arcade

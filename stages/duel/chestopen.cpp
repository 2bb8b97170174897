// chestopen: the chest's opening.
#include "stages/duel/chestopen.h"

#include "core/audio/audioscript.h"
#include "stages/duel/minigamesmovement.h"
#include "stages/duel/p2Mainscript.h"

namespace arcade {

void chestopen::onTriggerEnter(GameObject& other) {
  if (other.tag == "Player" && chestkey == 1) {
    minigamesmovement::onehit = false;
    open(1);
  } else if (other.tag == "Player2" && chestkey == 2) {
    open(2);
  }
}

void chestopen::open(int player) {
  if (AudioSource* s = audioscript::boxopened.get()) s->play();
  // The panel names who won, and the key's label, whose key is gone, no longer stands over it.
  if (GameObject* text = winnerText.get()) setText(text, player == 1 ? "PLAYER 1 WINS!" : "PLAYER 2 WINS!");
  hide(keyLabel.get());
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
  c.field("winnerText", &chestopen::winnerText);
  c.field("keyLabel", &chestopen::keyLabel);
  c.sequence("waiter", &chestopen::waiter);
  c.global("chestkey", &chestopen::chestkey);
}

}  // namespace arcade

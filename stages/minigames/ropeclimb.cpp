// ropeclimb: catching and letting go.
#include "stages/minigames/ropeclimb.h"

namespace arcade {

// Entry and exit work as a pair: a player is parented to the rope while in its trigger and left
// with no parent afterwards, and other objects are ignored.
void ropeclimb::onTriggerEnter(GameObject& other) {
  if (&other == Player.get()) {
    other.setParent(gameObject());
    other.setPosition(gameObject()->position());
  } else if (&other == Player2.get()) {
    other.setParent(gameObject());
    if (other.body) other.body->setUseGravity(false);
  }
}

void ropeclimb::onTriggerExit(GameObject& other) {
  if (&other == Player.get()) other.setParent(nullptr);
  else if (&other == Player2.get()) other.setParent(nullptr);
  else return;
  // Entry switches gravity off only for Player2; for Player this just sets it on.
  if (other.body) other.body->setUseGravity(true);
}

ARCADE_COMPONENT(ropeclimb) {
  c.field("Player", &ropeclimb::Player);
  c.field("Player2", &ropeclimb::Player2);
}

}  // namespace arcade

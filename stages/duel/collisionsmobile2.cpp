// collisionsmobile2: hits and respawns of the shared two-player stage.
#include "stages/duel/collisionsmobile2.h"

#include "core/score/pointsrecord.h"
#include "stages/duel/minigamesmovement.h"
#include "stages/duel/p2Mainscript.h"

namespace arcade {

// checkpoint is class-wide, so without this reset a 1 left from an earlier round would pick the
// later respawn point.
void collisionsmobile2::start() {
  checkpoint = 0;
  startCoroutine("effectparticle");
}

// The tag is tested first, so strike runs only for the player who entered, against that player's
// own hit flag. Other objects fall through untouched.
void collisionsmobile2::onTriggerEnter(GameObject& other) {
  if (other.tag == "Player" && strike<minigamesmovement>()) {
    pointsrecord::closeOutRun();
    startCoroutine("waiter");
  } else if (other.tag == "Player2" && strike<p2Mainscript>()) {
    startCoroutine("waiter2");
  }
}

// The template argument names the player's class-wide fields and the function argument the object,
// so both must mean the same player.
Task collisionsmobile2::waiter() { return hit<minigamesmovement>(player); }
Task collisionsmobile2::waiter2() { return hit<p2Mainscript>(player2); }

ARCADE_COMPONENT(collisionsmobile2) {
  kit::registerHitFields(c, true);
  c.field<Ref<GameObject>>("effect", &collisionsmobile2::effect);
  c.field<float>("oneheart", &collisionsmobile2::oneheart);
  c.field("player2", &collisionsmobile2::player2);
  c.sequence("waiter", &collisionsmobile2::waiter);
  c.sequence("waiter2", &collisionsmobile2::waiter2);
  c.sequence("effectparticle", &collisionsmobile2::effectparticle);
  c.global("checkpoint", &collisionsmobile2::checkpoint);
}

}  // namespace arcade

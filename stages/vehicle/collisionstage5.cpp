// The obstacle's crash and the crash sequence.
#include "stages/vehicle/collisionstage5.h"

#include "core/audio/musictoggle.h"
#include "core/score/pointsrecord.h"
#include "stages/vehicle/bombstage5.h"
#include "stages/vehicle/crashanim.h"

namespace arcade {

void collisionstage5::start() {
  // One value serves every obstacle, so any obstacle that starts sends later respawns back to
  // `point`.
  checkpoint = 0;
  oneheart = true;
  startCoroutine("effectparticle");
}

void collisionstage5::onTriggerEnter(GameObject& other) {
  // The flag belongs to this obstacle alone. It is cleared before the sequence starts, so
  // re-entering does nothing until rearm() sets it again, while another obstacle can still start
  // its own crash.
  if (other.tag != "Player" || !oneheart) return;
  musictoggle::musicon = false;
  oneheart = false;
  playSound(crash, 0);
  // The animator is a class-wide reference and is checked first, so the crash goes on without one.
  if (Animator* a = crashanim::anim.get()) a->play("crash");
  pointsrecord::closeOutRun();
  startCoroutine("waiter");
}

Task collisionstage5::waiter() { return hit<bombstage5>(player); }

ARCADE_COMPONENT(collisionstage5) {
  c.field("crash", &collisionstage5::crash);
  c.field<Ref<GameObject>>("effect", &collisionstage5::effect);
  c.field<Ref<GameObject>>("player", &collisionstage5::player);
  c.field<Ref<GameObject>>("point", &collisionstage5::point);
  c.field<Ref<GameObject>>("point1", &collisionstage5::point1);
  c.field<Ref<GameObject>>("point2", &collisionstage5::point2);
  c.global("checkpoint", &collisionstage5::checkpoint);
  c.sequence("waiter", &collisionstage5::waiter);
  c.sequence("effectparticle", &collisionstage5::effectparticle);
}

}  // namespace arcade

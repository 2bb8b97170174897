// The obstacle's crash and the crash sequence.
#include "stages/vehicle/collisionstage5.h"

#include "core/audio/musictoggle.h"
#include "core/clock/hearts.h"
#include "core/score/pointsrecord.h"
#include "core/shared/players.h"
#include "stages/vehicle/crashanim.h"

namespace arcade {

// The object tagged "Player" entering the trigger sets off the crash effects at once, then
// `waiter` takes over: it closes the vehicle's input gate, takes the heart, moves the player and
// opens the gate again. `oneheart` is cleared on entry and set only at the end of `waiter`, so
// entries in between are ignored. `checkpoint` is static, shared by the obstacles, and goes back
// to 0 whenever one of them starts.
void collisionstage5::start() {
  checkpoint = 0;
  oneheart = true;
  startCoroutine("effectparticle");
}

void collisionstage5::onTriggerEnter(GameObject& other) {
  if (other.tag != "Player" || !oneheart) return;
  musictoggle::musicon = false;
  oneheart = false;
  AudioSource* s = crash ? crash->sound(0) : gameObject()->sound(0);
  if (s) s->play();
  if (Animator* a = crashanim::anim.get()) a->play("crash");
  pointsrecord::closeOutRun();
  startCoroutine("waiter");
}

Task collisionstage5::waiter() {
  shared::bombstage5::input = false;
  co_await wait(0);
  co_await wait(0.5f);
  co_await wait(1);
  // The heart goes about 1.5 s after the crash, and control returns 1 s later.
  hearts::health -= 1;
  const Ref<GameObject>* points[] = {&point, &point1, &point2};
  // The range test must come first because it guards the array index; an unset player or point
  // leaves the vehicle where it is.
  if (checkpoint >= 0 && checkpoint <= 2 && player && *points[checkpoint])
    player->setPosition(points[checkpoint]->get()->position());
  co_await wait(1);
  shared::bombstage5::input = true;
  oneheart = true;
}

Task collisionstage5::effectparticle() {
  for (;;) {
    co_await wait(0.5f);
    GameObject* from = effect ? effect.get() : gameObject();
    if (from->particles) from->particles->play();
  }
}

ARCADE_COMPONENT(collisionstage5) {
  c.field("crash", &collisionstage5::crash);
  c.field("effect", &collisionstage5::effect);
  c.field("player", &collisionstage5::player);
  c.field("point", &collisionstage5::point);
  c.field("point1", &collisionstage5::point1);
  c.field("point2", &collisionstage5::point2);
  c.global("checkpoint", &collisionstage5::checkpoint);
  c.sequence("waiter", &collisionstage5::waiter);
  c.sequence("effectparticle", &collisionstage5::effectparticle);
}

}  // namespace arcade

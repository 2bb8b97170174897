// hazard: the three fighter hazards as one template over the table of what differs between them.
// The fighter entering the trigger volume is hit: its gate closes, the run's score is closed out
// (best kept, running score back to 0), it shows "damage" then "attack01" with the punch and blast
// sounds, goes back to the respawn point, loses a heart and gets its gate back. Each hazard class
// supplies the table as constants:
//
//   loadsBest      the best score is read from "abc" at start
//   particleLoop   the hazard's effect plays every 0.5 s (`effectparticle`)
//   armed          a hit needs the hazard armed (`oneheart` 3) and the fighter's `onehit`
//   setsYouloose   a hit tells the race ranking row to reset
//   fullSequence   the 1.2 s recoil and the 0.1 s pause before the gate opens; otherwise the fighter is
//                  put back right after the 0.5 s damage
//   secondPlayer   the respawn is always `point`, and `player2` goes back to `pointplayer`
//
// and its class-wide `checkpoint` (0 at start, raised by the checkpoint triggers).
#pragma once
#include "core/clock/hearts.h"
#include "core/score/pointsrecord.h"
#include "core/shared/racing.h"
#include "platform/game.h"

namespace arcade {

template <class Self, class Fighter>
class hazard : public Component {
public:
  Ref<GameObject> punch;   // object whose first sound plays twice at the hit; the hazard's own first sound when unset
  Ref<GameObject> blast;   // object whose first sound plays with the recoil; the hazard's own second sound when unset
  Ref<GameObject> effect;  // object whose particles play every 0.5 s; the hazard's own when unset
  float oneheart = 3;      // 3 armed, 2 while its hit sequence runs
  Ref<GameObject> player;  // the fighter that is moved back
  Ref<GameObject> point, point1, point2;  // respawn points for checkpoints 0, 1 and 2
  Ref<GameObject> player2, pointplayer;   // a second object put back with the fighter (standing stage)

  void start() override {
    if constexpr (Self::loadsBest) pointsrecord::loadBest();
    Self::checkpoint = 0;
    if constexpr (Self::particleLoop) startCoroutine("effectparticle");
  }

  void onTriggerEnter(GameObject& other) override {
    if (other.tag != "Player") return;
    if constexpr (Self::armed) {
      if (oneheart != 3 || !Fighter::onehit) return;
    }
    if constexpr (Self::setsYouloose) shared::livescore::youloose = true;
    if constexpr (Self::armed) {
      Fighter::onehit = false;
      oneheart = 2;
    }
    pointsrecord::closeOutRun();
    startCoroutine("waiter");
  }

  void Dumsound() { playSound(blast, 1); }

  Task waiter() {
    Fighter::input = false;
    co_await wait(0);
    playSound(punch, 0);
    playState("damage");
    playSound(punch, 0);
    co_await wait(0.5f);
    playState("attack01");
    playSound(blast, 1);
    if constexpr (Self::fullSequence) {
      co_await wait(1.2f);
      playState("walk");
      respawn();
      hearts::health -= 1;
      co_await wait(0.1f);
    } else {
      respawn();
      hearts::health -= 1;
    }
    Fighter::input = true;
    if constexpr (Self::armed) {
      Fighter::onehit = true;
      oneheart = 3;
    }
  }

  Task effectparticle() {
    for (;;) {
      co_await wait(0.5f);
      GameObject* from = effect ? effect.get() : gameObject();
      if (from->particles) from->particles->play();
    }
  }

private:
  void playSound(const Ref<GameObject>& source, size_t ownIndex) {
    AudioSource* s = source ? source->sound(0) : gameObject()->sound(ownIndex);
    if (s) s->play();
  }
  static void playState(const std::string& state) {
    if (Animator* a = Fighter::anim.get()) a->play(state);
  }
  void respawn() {
    GameObject* fighterObject = player.get();
    if constexpr (Self::secondPlayer) {
      if (fighterObject && point) fighterObject->setPosition(point->position());
      if (player2 && pointplayer) player2->setPosition(pointplayer->position());
    } else {
      const Ref<GameObject>* points[] = {&point, &point1, &point2};
      int i = Self::checkpoint;
      GameObject* at = i >= 0 && i <= 2 ? points[i]->get() : nullptr;
      if (!at) at = point.get();
      if (fighterObject && at) fighterObject->setPosition(at->position());
    }
  }
};

// The scene fields, sequences and operation of a hazard class.
template <class T>
void registerHazard(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("punch", &T::punch);
  c.template field<Ref<GameObject>>("blast", &T::blast);
  c.template field<Ref<GameObject>>("effect", &T::effect);
  c.template field<float>("oneheart", &T::oneheart);
  c.template field<Ref<GameObject>>("player", &T::player);
  c.template field<Ref<GameObject>>("point", &T::point);
  c.template field<Ref<GameObject>>("point1", &T::point1);
  c.template field<Ref<GameObject>>("point2", &T::point2);
  if (T::secondPlayer) {
    c.template field<Ref<GameObject>>("player2", &T::player2);
    c.template field<Ref<GameObject>>("pointplayer", &T::pointplayer);
  }
  c.sequence("waiter", &T::waiter);
  c.sequence("effectparticle", &T::effectparticle);
  c.method("Dumsound", &T::Dumsound);
  c.global("checkpoint", &T::checkpoint);
}

}  // namespace arcade

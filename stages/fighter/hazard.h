// hazard: the three fighter hazards as one template over the table of what differs between them.
// The fighter entering the trigger volume is hit: its gate closes, the run's score is closed out
// (best kept, running score back to 0), it shows "damage" then "attack01" with the punch and blast
// sounds, goes back to the respawn point, loses a heart and gets its gate back (the stage kit's hit
// sequence). Each hazard class supplies the table as constants:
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
#include "core/score/pointsrecord.h"
#include "core/shared/racing.h"
#include "platform/game.h"
#include "stages/kit/hazard.h"

namespace arcade {

template <class Self, class Fighter>
class hazard : public kit::hazard<Self>, public kit::latch {
public:
  static constexpr kit::HitSteps kShortHit{.recoilSeconds = -1, .walkAtRespawn = false, .settleSeconds = -1};
  static constexpr kit::HitSteps steps = Self::fullSequence ? kit::kFullHit : kShortHit;

  Ref<GameObject> player2, pointplayer;  // a second object put back with the fighter (standing stage)

  void start() override {
    if constexpr (Self::loadsBest) pointsrecord::loadBest();
    Self::checkpoint = 0;
    if constexpr (Self::particleLoop) this->startCoroutine("effectparticle");
  }

  void onTriggerEnter(GameObject& other) override {
    if (other.tag != "Player") return;
    if constexpr (Self::armed) {
      if (oneheart != 3 || !Fighter::onehit) return;
    }
    if constexpr (Self::setsYouloose) shared::livescore::youloose = true;
    if constexpr (Self::armed) strike<Fighter>();
    pointsrecord::closeOutRun();
    this->startCoroutine("waiter");
  }

  void Dumsound() { this->playSound(this->blast, 1); }

  Task waiter() { return this->template hit<Fighter>(this->player); }

  void respawn(GameObject* fighterObject) {
    if constexpr (Self::secondPlayer) {
      this->putBack(fighterObject, this->point.get());
      this->putBack(player2.get(), pointplayer.get());
    } else {
      this->putBack(fighterObject, this->respawnPoint(Self::checkpoint));
    }
  }
  template <class Player>
  void rearm() {
    if constexpr (Self::armed) latch::rearm<Player>();
  }
};

// The scene fields, sequences and operation of a hazard class.
template <class T>
void registerHazard(ClassBuilder<T>& c) {
  kit::registerHitFields(c, true);
  c.template field<Ref<GameObject>>("effect", &T::effect);
  c.template field<float>("oneheart", &T::oneheart);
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

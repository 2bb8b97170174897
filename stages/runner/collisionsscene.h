// collisionsscene5, collisionsscene6: the runner hazards (for playerscript and playerscript1). The
// runner entering is knocked down where it stands and, 2 s later, put back at the respawn point at
// the plain running speed; a boost from speed-up zones is lost, the charged power-ups stay. Every
// entry schedules its own respawn.
#pragma once
#include "platform/game.h"
#include "stages/runner/playerscript.h"

namespace arcade {

template <class Runner>
class runnerhazard : public Component {
public:
  static constexpr float downSeconds = 2;
  Ref<GameObject> player;  // the runner that is put back
  Ref<GameObject> point;   // where

  void onTriggerEnter(GameObject& other) override {
    if (other.tag != "Player") return;
    Runner::isHit = true;
    Runner::speed = 0;
    invoke("spawn", downSeconds);
  }

  void spawn() {
    Runner::isHit = false;
    if (player && point) player->setPosition(point->position());
    Runner::speed = Runner::runningSpeed;
  }
};

template <class T>
void registerRunnerHazard(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("player", &T::player);
  c.template field<Ref<GameObject>>("point", &T::point);
  c.method("spawn", &T::spawn);
}

class collisionsscene5 : public runnerhazard<playerscript> {};
class collisionsscene6 : public runnerhazard<playerscript1> {};

}  // namespace arcade

// scorepoint, scorepoint1: the finish lines (for playerscript and playerscript1). The runner crossing
// stops; the seconds left on the 100-second clock are its time, and a time above the best is stored
// under "abc" as an integer. scorepoint1 then loads the touch race 2 s later, record or not.
#pragma once
#include "core/clock/Timer.h"
#include "core/clock/Timer6.h"
#include "platform/game.h"
#include "stages/runner/playerscript.h"

namespace arcade {

template <class Runner, bool LoadsRace>
class finishline : public Component {
public:
  static constexpr float raceDelay = 2;

  void start() override { Timer6::highscore = prefs().getInt("abc", 0); }

  void onTriggerEnter(GameObject& other) override {
    if (other.tag != "Player") return;
    Runner::speed = 0;
    if (Timer6::highscore < Timer5::timeLeft) {
      Timer6::highscore = Timer5::timeLeft;
      prefs().setInt("abc", Timer6::highscore);
    }
    if constexpr (LoadsRace) invoke("ResetScene", raceDelay);
  }

  void ResetScene() { loadScene("racemobile"); }
};

class scorepoint : public finishline<playerscript, false> {};
class scorepoint1 : public finishline<playerscript1, true> {};

}  // namespace arcade

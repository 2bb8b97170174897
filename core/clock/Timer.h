// Timer and Timer5: the 100-second clocks of the older stages and the runner stages. At 0 they show
// "Times Up!" (Timer also moves its player to a set point); V with a coin at 1 or less loads
// "bombscene1".
#pragma once
#include "platform/game.h"

namespace arcade {

// `Self` gives each clock its own class-wide timeLeft.
template <class Self, bool MovesPlayer>
class HundredSecondClock : public Component {
public:
  static inline int timeLeft = 0;
  static constexpr int startSeconds = 100;

  Ref<GameObject> countdownText;
  Ref<GameObject> player, point;  // Timer only: at 0 the player is put at the point

  void start() override {
    timeLeft = startSeconds;
    startCoroutine("LoseTime");
  }
  void update() override;
  Task LoseTime() {
    for (;;) {
      co_await wait(1);
      --timeLeft;
    }
  }
  void Scene2() { loadScene("bombscene1"); }
};

class Timer : public HundredSecondClock<Timer, true> {};
class Timer5 : public HundredSecondClock<Timer5, false> {};

}  // namespace arcade

// ratings: the star-rating panel of a won stage: one to five stars from the hearts and the seconds
// left, lit one after another; the next-stage button.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class ratings : public Component {
public:
  static constexpr float starGap = 0.4f;  // seconds between two stars

  Ref<GameObject> star1, star2, star3, star4, star5;
  int sceneIndex = 0;
  std::string afterWin;  // the scene's way on (see nextscene), or empty: the next build index

  void start() override;
  void update() override;

  void nextstage();
  void retry();

  Task waiter1();
  Task waiter2();
  Task waiter3();
  Task waiter4();
  Task waiter5();
  Task nextstageDelay();

  // The stars earned with `hearts` hearts and `seconds` on the clock; 0 for none.
  static int starsFor(int hearts, int seconds);

private:
  unsigned sounded = 0;  // the stars whose sound has played, one bit each
  Task light(int count, int withSound, bool waitAfter);
};

}  // namespace arcade

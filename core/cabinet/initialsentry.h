// initialsentry: three initials for a score that made the table. Up and down (W/S, the pad) change
// the letter, left and right (A/D) move between them, Return (the pad's A) takes a letter; the
// on-screen buttons do the same by touch. The table is stored after the third letter, shown for a
// moment, and the scene the game was going to loads. A player who walks away leaves the letters
// chosen so far after `idleSeconds`.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class initialsentry : public Component {
public:
  static inline int score = 0;  // the score to enter
  static inline int after = 0;  // build index loaded once the entry is done

  Ref<GameObject> letters;     // label: the three letters with the current one marked
  Ref<GameObject> scoreLabel;  // label: the score
  Ref<GameObject> prompt;      // label: what to do, then where the entry went
  float idleSeconds = 30;
  float shownSeconds = 3;

  std::string initials = "AAA";
  int slot = 0;
  bool done = false;
  float idle = 0;

  void start() override;
  void update() override;
  void up();
  void down();
  void next();
  void back();
  void show();
  void finish();
  Task leave();
};

}  // namespace arcade

// helibomb: a bomb the helicopter lets fall while its guns are jammed. Every `every` seconds, unless
// the helicopter is diving, it is aimed at where the fighter stands: `mark` shows on the ground there
// for `warn` seconds, then the bomb falls from the helicopter's height onto the mark in `fall` seconds
// and bursts (its particles and its second sound, the hazard's blast); then it
// waits inside the helicopter for the next one. Its object carries the stage's own hazard, so the
// fall hurts as the guns do; the bomb only moves it, and it stands still once play is over.
#pragma once
#include "platform/game.h"

namespace arcade {

class helibomb : public Component {
public:
  Ref<GameObject> player;      // the fighter the bombs are aimed at
  Ref<GameObject> helicopter;  // where a bomb leaves from and waits between runs
  Ref<GameObject> mark;        // the ground mark of the coming impact, hidden between runs
  float every = 3.5f;          // seconds from one run's start to the next
  float warn = 0.8f;           // the mark shows this long before the fall
  float fall = 0.9f;           // seconds from the helicopter to the ground
  float ground = 0.3f;         // the height of the bomb's centre at the burst
  float reach = 11.5f;         // the largest |x| a bomb is aimed at (inside the arena's walls)
  float minHeight = 4;         // a run that finds the helicopter lower (in a dive) drops nothing

  static bool gunsJammed();

  void start() override;
  void update() override;
  Task bombrun();

private:
  void stow();
  bool inRun = false;
};

}  // namespace arcade

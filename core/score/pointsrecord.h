// pointsrecord: shows the stored best score; the O key zeroes the shown value.
#pragma once
#include "platform/game.h"

namespace arcade {

class pointsrecord : public Component {
public:
  static inline float points = 80;  // best score

  Ref<GameObject> point;  // the label; its own object when the scene names none

  void update() override;

  // The best score as stored under "abc" (100 when nothing is stored).
  static void loadBest();
  // Raises the best score to the running score when that is higher and stores it under "abc".
  static void keepBest();
  // A hazard hit ends the run's score: keep the best, then start the running score again at 0.
  static void closeOutRun();
};

}  // namespace arcade

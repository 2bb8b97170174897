// scoreadditionplus: a marker that survives scene loads and, once started, has the score extras hidden.
#pragma once
#include "platform/game.h"

namespace arcade {

class scoreadditionplus : public Component {
public:
  static inline bool canvasdeactivate = false;  // hide what the deactivaters hold, for the rest of the run

  void awake() override;
  void start() override;
};

}  // namespace arcade

// pointsnotdestroy: the score panel that survives scene loads; a newer panel replaces the old one.
#pragma once
#include "platform/game.h"

namespace arcade {

class pointsnotdestroy : public Component {
public:
  static inline bool canvas = false;  // the surviving score panel stays shown

  Ref<GameObject> pointscanvas;  // the panel that is hidden; its own object when the scene names none

  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace arcade

// positionpanel: "Position " and the class-wide place, held at 90 or more.
#pragma once
#include "platform/game.h"

namespace arcade {

class positionpanel : public Component {
public:
  static inline int positions = 100;

  Ref<GameObject> text;

  void start() override { positions = 100; }
  void update() override;
};

}  // namespace arcade

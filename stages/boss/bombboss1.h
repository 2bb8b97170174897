// bombboss1: the fighter of the helicopter boss stage.
#pragma once
#include "core/shared/players.h"
#include "stages/boss/bossfighter.h"

namespace arcade {

class bombboss1 : public bossfighter<bombboss1, shared::bombboss1> {
public:
  static inline float speed = 2;
  static inline Vec3 jump{0, 2, 0};
};

}  // namespace arcade

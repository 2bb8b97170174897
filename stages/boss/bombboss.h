// bombboss: the fighter of the kicking boss stage.
#pragma once
#include "core/shared/players.h"
#include "stages/boss/bossfighter.h"

namespace arcade {

class bombboss : public bossfighter<bombboss, shared::bombboss> {
public:
  static inline float speed = 2;
  static inline Vec3 jump{0, 2, 0};
};

}  // namespace arcade

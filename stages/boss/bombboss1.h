// bombboss1: the fighter of the helicopter boss stage.
#pragma once
#include "core/stage/gate.h"
#include "stages/boss/bossfighter.h"

namespace arcade {

class bombboss1 : public bossfighter<bombboss1> {
public:
  static inline const Gate hitGate{onehit, ShutBy::Win};  // the helicopter stops hurting at the win
};

}  // namespace arcade

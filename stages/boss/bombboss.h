// bombboss: the fighter of the kicking boss stage.
#pragma once
#include "core/stage/gate.h"
#include "stages/boss/bossfighter.h"

namespace arcade {

class bombboss : public bossfighter<bombboss> {
public:
  static inline const Gate inputGate{input, ShutBy::Countdown};
};

}  // namespace arcade

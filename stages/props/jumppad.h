// jumppad: a bounce pad; its bounces count apart from jumppad1's.
#pragma once
#include "stages/props/bouncepad.h"

namespace arcade {

class jumppad : public bouncepad<jumppad> {
public:
  static inline int jumpscount = 0;  // bounces on jumppad pads since the last reset

  static void resetOtherSeries();
};

}  // namespace arcade

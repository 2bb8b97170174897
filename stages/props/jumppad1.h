// jumppad1: a bounce pad; its bounces count apart from jumppad's.
#pragma once
#include "stages/props/bouncepad.h"

namespace arcade {

class jumppad1 : public bouncepad<jumppad1> {
public:
  static inline int jumpscount = 0;  // bounces on jumppad1 pads since the last reset

  static void resetOtherSeries();
};

}  // namespace arcade

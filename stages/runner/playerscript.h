// playerscript, playerscript1, playerscript2: the runners. playerscript jumps on W; playerscript1 on
// the on-screen jump button `jumpp`, which also jumps again in the air; playerscript2 is a W runner
// with class-wide fields of its own, for a stage whose hazards and pickups leave it alone.
#pragma once
#include "stages/runner/runner.h"

namespace arcade {

class playerscript : public runner<playerscript> {
public:
  static constexpr bool keyJump = true;
};

class playerscript1 : public runner<playerscript1> {
public:
  static constexpr bool keyJump = false;
  void jumpp() { jumpNow(); }
};

class playerscript2 : public runner<playerscript2> {
public:
  static constexpr bool keyJump = true;
};

}  // namespace arcade

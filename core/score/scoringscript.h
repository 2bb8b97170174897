// scoringscript: the gate of the two-gate bonus that grades "perfect"; it arms the bonus at start.
#pragma once
#include "core/score/bonusgate.h"

namespace arcade {

class scoringscript : public bonusgate<3> {
public:
  void start() override;
};

}  // namespace arcade

// clearscore: sits on a score marker so that it vanishes on its own.
#pragma once
#include "platform/game.h"

namespace arcade {

class clearscore : public Component {
public:
  void start() override;
};

}  // namespace arcade

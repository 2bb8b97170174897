// Wstart: the W key starts the first stage.
#pragma once
#include "platform/game.h"

namespace arcade {

class Wstart : public Component {
public:
  void update() override;
};

}  // namespace arcade

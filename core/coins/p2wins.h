// p2wins: the second player's end screen; W starts the first stage.
#pragma once
#include "platform/game.h"

namespace arcade {

class p2wins : public Component {
public:
  void update() override;
};

}  // namespace arcade

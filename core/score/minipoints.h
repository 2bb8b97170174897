// minipoints: a scene holding it hides the surviving score panel.
#pragma once
#include "platform/game.h"

namespace arcade {

class minipoints : public Component {
public:
  void start() override;
};

}  // namespace arcade

// ratingkeyboard: the rating panel's keys: R replays the stage, N goes on to the next one.
#pragma once
#include "platform/game.h"

namespace arcade {

class ratingkeyboard : public Component {
public:
  int sceneIndex = 0;

  void start() override;
  void update() override;
};

}  // namespace arcade

// ratingkeyboard: the rating panel's keys: R replays the stage, N goes on to the next one.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class ratingkeyboard : public Component {
public:
  int sceneIndex = 0;
  std::string afterWin;  // the scene's way on (see nextscene), or empty: the next build index

  void start() override;
  void update() override;
};

}  // namespace arcade

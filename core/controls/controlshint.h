// controlshint: a screen's key hints say the keys the player actions are on now, not only the first
// ones (the stage's "ControlsHint" line and the two players' "KeysPlayer1" and "KeysPlayer2"), as the
// screen starts and again whenever a key moves while it shows.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/game.h"

namespace arcade {

class controlshint : public Component {
public:
  void start() override;
  void refresh();

private:
  std::vector<std::pair<Ref<GameObject>, std::string>> hints_;  // each hint as the scene wrote it
};

}  // namespace arcade

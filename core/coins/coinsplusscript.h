// coinsplusscript: the bonus button that adds ten coins.
#pragma once
#include "platform/game.h"

namespace arcade {

class coinsplusscript : public Component {
public:
  static constexpr int bonusCoins = 10;
  void addcoins();
};

}  // namespace arcade

// freeplaysign: the coin screen's "INSERT COIN" reads `freePlayText` on a free-play cabinet.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class freeplaysign : public Component {
public:
  std::string freePlayText = "FREE PLAY - PRESS U";

  void start() override;
};

}  // namespace arcade

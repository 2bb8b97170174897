// soundtest: plays the shared key sound once when it starts.
#pragma once
#include "platform/game.h"

namespace arcade {

class soundtest : public Component {
public:
  void start() override;
};

}  // namespace arcade

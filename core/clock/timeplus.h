// timeplus: shows its child objects (the +5 display) for a second after a time extension.
#pragma once
#include "platform/game.h"

namespace arcade {

class timeplus : public Component {
public:
  void update() override;
  Task waiter();

private:
  void showChildren(bool on);
};

}  // namespace arcade

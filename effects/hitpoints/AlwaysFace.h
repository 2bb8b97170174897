// Turns its object to look at a target: at once when it starts, then (unless only at start) a share
// of the remaining turn every physics step.
#pragma once
#include "platform/game.h"

namespace arcade {

class AlwaysFace : public Component {
public:
  Ref<GameObject> Target;  // the number particles get the "Main Camera"
  float Speed = 1;         // share of the remaining turn per second
  bool JustOnStart = false;

  void start() override;
  void fixedUpdate() override;

private:
  Quat facing() const;
};

}  // namespace arcade

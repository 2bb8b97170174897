// activepause: keeps one object of its scene hidden.
#pragma once
#include "platform/game.h"

namespace arcade {

class activepause : public Component {
public:
  static inline bool disabled = true;

  Ref<GameObject> objectToDisable;

  void update() override;
};

}  // namespace arcade

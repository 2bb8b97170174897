// musicdestroyer: keeps a single music object across scene loads.
#pragma once
#include "platform/game.h"

namespace arcade {

class musicdestroyer : public Component {
public:
  static inline Ref<musicdestroyer> Instance;

  void awake() override;
};

}  // namespace arcade

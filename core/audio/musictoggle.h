// musictoggle: restarts its music object with a 2-second gap whenever asked to.
#pragma once
#include "platform/game.h"

namespace arcade {

class musictoggle : public Component {
public:
  static inline bool musicon = false;  // false requests a restart

  Ref<GameObject> musicfile;

  void start() override;
  void update() override;
  Task musicdelay();
};

}  // namespace arcade

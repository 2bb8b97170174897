// musicplayfalse: removes its music object once the title music and jukebox are dismissed.
#pragma once
#include "platform/game.h"

namespace arcade {

class musicplayfalse : public Component {
public:
  void update() override;
};

}  // namespace arcade

// zuvevozedited: the jukebox; nine tracks with captions, kept across scene loads.
#pragma once
#include "platform/game.h"

namespace arcade {

class zuvevozedited : public Component {
public:
  static inline bool destroythis = false;  // title music and jukebox dismissed
};

}  // namespace arcade

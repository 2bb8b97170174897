// pointsrecord: shows the stored best score.
#pragma once
#include "platform/game.h"

namespace arcade {

class pointsrecord : public Component {
public:
  static inline float points = 80;  // best score
};

}  // namespace arcade

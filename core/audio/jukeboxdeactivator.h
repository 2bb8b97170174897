// jukeboxdeactivator: brings the dismissed jukebox back in its scene.
#pragma once
#include "platform/game.h"

namespace arcade {

class jukeboxdeactivator : public Component {
public:
  void start() override;
};

}  // namespace arcade

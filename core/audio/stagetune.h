// stagetune: a stage's own tune, heard unless the jukebox is playing the player's choice.
#pragma once
#include "platform/game.h"

namespace arcade {

class stagetune : public Component {
public:
  Ref<GameObject> tune;  // the music object (hidden in the scene; shown here while it may play)

  void update() override;

  // True while a jukebox of this run is shown, and so its track is the one to hear.
  static bool jukeboxPlaying();
};

}  // namespace arcade

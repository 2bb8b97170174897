// MatsuriSoundController: festival ambience: one of four clips at random, every 3 to 10 seconds.
#pragma once
#include <string>
#include <vector>

#include "platform/game.h"

namespace arcade {

class MatsuriSoundController : public Component {
public:
  static constexpr float minGap = 3, maxGap = 10;

  std::vector<std::string> MatsuriSounds;  // clip names, at least four
  float timeNextRing = 0;                  // game time of the next ring

  void start() override;
  void update() override;
};

}  // namespace arcade

// demorun: the demo without a display. Plays the attract runs once each, as the title's attract mode
// does, prints a line per stage played (stage, result, score, frames, time) and a summary, and quits.
#pragma once
#include <string>
#include <vector>

#include "platform/game.h"

namespace arcade {

class demorun : public Component {
public:
  static inline int played = 0;   // runs done so far
  static inline int won = 0;
  static inline float totalScore = 0;
  static inline int totalFrames = 0;

  std::vector<std::string> runs;  // scene names, as for the attract mode
  float runSeconds = 60;

  void start() override;
  void update() override;
  static std::string result(const ReplayResult& r, int sceneIndex);
};

}  // namespace arcade

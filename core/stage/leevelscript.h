// leevelscript, minigameson, minigamesoff: at start they choose how the stage number is counted,
// from the stage chain (off) or from the mini-game block (on). A scene holds the one that fits it.
#pragma once
#include "platform/game.h"

namespace arcade {

class leevelscript : public Component {
public:
  static inline bool minigames = false;  // numbers count from the mini-game block
  void start() override { minigames = false; }
};

class minigameson : public Component {
public:
  void start() override { leevelscript::minigames = true; }
};

class minigamesoff : public Component {
public:
  void start() override { leevelscript::minigames = false; }
};

}  // namespace arcade

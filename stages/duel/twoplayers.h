// twoplayers: the two-player switch. Its object is kept across scene loads; Q turns the mode on, and
// only a fresh start of a twoplayers component turns it off again.
#pragma once
#include "platform/game.h"

namespace arcade {

class twoplayers : public Component {
public:
  static inline bool players = false;

  void start() override {
    dontDestroyOnLoad(gameObject());
    players = false;
  }
  void update() override {
    if (keyDown(Key::Q)) players = true;
  }
};

}  // namespace arcade

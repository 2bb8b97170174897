// twoplayers: the two-player switch. Its object is kept across scene loads; Q turns the mode on, and
// only a fresh start of a twoplayers component turns it off again.
//
// One switch is kept for the whole run: a scene that brings a new one keeps the newest (its start
// resets the mode) and the older kept one goes, so revisiting that scene never piles up switches.
#pragma once
#include "platform/game.h"

namespace arcade {

class twoplayers : public Component {
public:
  static inline bool players = false;
  static inline Ref<twoplayers> kept;  // the switch kept across loads

  void start() override;
  void update() override {
    if (keyDown(Key::Q)) players = true;
  }
};

}  // namespace arcade

// blinkingsign: a label that shows its text for `onSeconds` and blanks it for `offSeconds`, over and
// over (the attract mode's "INSERT COIN").
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class blinkingsign : public Component {
public:
  float onSeconds = 0.8f, offSeconds = 0.4f;
  std::string text;

  void start() override;
  Task blink();
};

}  // namespace arcade

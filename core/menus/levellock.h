// levellock: a level button that reads as locked or open. While its button cannot be pressed its
// caption carries `lockedMark`; once it can, the plain caption comes back.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class levellock : public Component {
public:
  std::string lockedMark = "LOCKED";

  void start() override;
  void lateUpdate() override;

  // The caption a button shows for its lock state: "Stage 2" open, "Stage 2   LOCKED" locked.
  static std::string caption(const std::string& plain, const std::string& mark, bool open);

private:
  std::string plain_;  // the caption the scene gave the button
};

}  // namespace arcade

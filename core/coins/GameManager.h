// GameManager: counts the game's launches and hands the count to the rating prompt.
#pragma once
#include "platform/game.h"

namespace arcade {

class GameManager : public Component {
public:
  RatingPrompt* prompt = nullptr;

  void start() override;
};

}  // namespace arcade

// GameManager: "gameOpenCounter" + 1, then the rating prompt.
#include "core/coins/GameManager.h"

namespace arcade {

void GameManager::start() {
  prompt = &ratingPrompt();
  int launches = prefs().getInt("gameOpenCounter", 0) + 1;
  prefs().setInt("gameOpenCounter", launches);
  prompt->init(launches);
}

ARCADE_COMPONENT(GameManager) {}

}  // namespace arcade

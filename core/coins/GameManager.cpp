// GameManager: "gameOpenCounter" + 1, then the rating prompt.
#include "core/coins/GameManager.h"

#include <algorithm>
#include <limits>

namespace arcade {

void GameManager::start() {
  prompt = &ratingPrompt();
  // Clamped, so a count at the largest integer stays there instead of overflowing.
  int launches = std::clamp(prefs().getInt("gameOpenCounter", 0), 0, std::numeric_limits<int>::max() - 1) + 1;
  prefs().setInt("gameOpenCounter", launches);
  prompt->init(launches);
}

ARCADE_COMPONENT(GameManager) {}

}  // namespace arcade

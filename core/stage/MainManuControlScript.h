// MainManuControlScript: the level select; stored progress unlocks the level buttons.
#pragma once
#include <array>

#include "platform/game.h"

namespace arcade {

class MainManuControlScript : public Component {
public:
  static inline int levelPassed = 0;  // the progress read at start

  Ref<GameObject> level02Button, level03Button, level04Button, level05Button, level06Button, level07Button;

  void start() override;
  // Buttons.
  void levelToLoad(int level);
  void resetPreferences();

private:
  std::array<GameObject*, 6> buttons() const;
};

}  // namespace arcade

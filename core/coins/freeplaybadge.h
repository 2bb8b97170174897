// freeplaybadge: "FREE PLAY" in the credits place while the game is played free. One badge serves
// the whole run: the first one keeps itself across scene loads and later copies remove themselves.
// It shows only in scenes that count credits, over their counter, which goes on counting beneath.
#pragma once
#include "platform/game.h"

namespace arcade {

class freeplaybadge : public Component {
public:
  static inline Ref<freeplaybadge> instance;

  Ref<GameObject> label;  // the badge's label, a child of its object

  void awake() override;
  void lateUpdate() override;

  // Free play is on and the scene shows credits.
  static bool showing();
};

}  // namespace arcade

// freeplaybadge: "FREE PLAY" in the credits place while the game is played free. One badge serves
// the whole run: the first one keeps itself across scene loads and later copies remove themselves.
// It shows only in scenes that count credits, over their counter, which goes on counting beneath.
// Each such scene gets its own copy of the badge's look, made after the scene's own labels so that
// it is drawn over them; the copy goes with its scene.
#pragma once
#include "platform/game.h"

namespace arcade {

class freeplaybadge : public Component {
public:
  static inline Ref<freeplaybadge> instance;

  Ref<GameObject> look;  // a hidden label, a child of the badge's object: how the badge looks

  void awake() override;
  void lateUpdate() override;

  // Free play is on and the scene shows credits.
  static bool showing();

private:
  Ref<GameObject> shown_;  // this scene's copy of the look
};

}  // namespace arcade

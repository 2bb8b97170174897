// bullet2: a bullet thrown at `speed` along its forward direction by its body; it goes on entering any
// trigger volume.
#pragma once
#include "platform/game.h"

namespace arcade {

class bullet2 : public Component {
public:
  float speed = 50;
  Ref<GameObject> rb;  // the object with its rigid body; its own when unset

  void start() override;
  void onTriggerEnter(GameObject&) override { destroy(gameObject()); }
};

}  // namespace arcade

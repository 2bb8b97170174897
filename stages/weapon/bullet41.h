// bullet41: a bullet that flies by itself at 70 units a second for at most 0.5 s, or until it enters
// a trigger volume.
#pragma once
#include "platform/game.h"

namespace arcade {

class bullet41 : public Component {
public:
  static constexpr float lifetime = 0.5f;
  float speed = 70;

  void start() override { speed = 70; }
  void update() override;
  void onTriggerEnter(GameObject&) override { destroyNow(gameObject()); }
};

}  // namespace arcade

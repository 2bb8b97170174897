// boundary: a road-edge zone, one template over the car's steering side and the camera rig. While the
// car (tag "Player") is inside, its steering toward this edge is 0 and the rig does not pan at all;
// leaving gives both back. Only the edge's own side is blocked, so the car can always steer back.
#pragma once
#include "platform/game.h"

namespace arcade {

template <class Self, class Rig>
class boundary : public Component {
public:
  void onTriggerEnter(GameObject& other) override { hold(other); }
  void onTriggerStay(GameObject& other) override { hold(other); }
  void onTriggerExit(GameObject& other) override {
    if (other.tag != "Player") return;
    Self::steering() = 6;
    Rig::speed2 = Rig::pan;
  }

private:
  static void hold(const GameObject& other) {
    if (other.tag != "Player") return;
    Self::steering() = 0;
    Rig::speed2 = 0;
  }
};

}  // namespace arcade

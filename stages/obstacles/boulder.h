// boulder: a stone that its scene animation rolls along a course, back and forth, to and past the
// players. A player (the object of its tag, "Player" unless the scene names another) that it touches
// loses a heart and, where the scene names a `point`, is put back there; the boulder's first sound
// marks the hit. For `spare` seconds after a hit it rolls through players harmlessly, so one pass
// takes one heart. It closes no player's gate and plays no player's state: it only adds a threat to
// stages whose own hazards take none.
#pragma once
#include <string>

#include "stages/kit/hazard.h"

namespace arcade {

// What the hit sequence would freeze and animate on a player of its own: nothing any controller reads.
struct anyplayer {
  static inline bool input = true;
  static inline Ref<Animator> anim;
};

class boulder : public kit::hazard<boulder> {
public:
  static constexpr float spare = 1.5f;
  static constexpr kit::HitSteps steps{.damage = false, .damageSeconds = -1, .attack = false, .blast = false,
                                       .recoilSeconds = -1, .walkAtRespawn = false, .heart = true,
                                       .settleSeconds = spare};

  std::string tag = "Player";
  bool armed = true;

  void onTriggerEnter(GameObject& other) override;
  Task knock();

  void respawn(GameObject* who) { putBack(who, point.get()); }
  template <class>
  void rearm() { armed = true; }

private:
  Ref<GameObject> struck;
};

}  // namespace arcade

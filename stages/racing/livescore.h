// livescore: the live ranking row: the racing name, the running score and the player's place, which
// starts at 88 and climbs by one for every 3 units of climb credit once 13 score pickups were taken.
// The score floors keep a low score from climbing far: a climb past a floor shows for one frame and is
// undone. Each climb plays the row's sound and runs the list animation on for one second.
#pragma once
#include "core/shared/racing.h"
#include "platform/game.h"

namespace arcade {

class livescore : public Component, public shared::livescore {
public:
  static inline float playerposition = 88;
  static inline Ref<AudioSource> ballbounce;  // the climb sound: the row's first sound
  static inline Ref<Animator> animator;       // plays "scoreanimation", standing still between climbs

  Ref<GameObject> yourscore;  // the row's label

  // The best place a running score allows (lower is better); no limit above 27400.
  static float floorFor(float score);

  void start() override;
  void update() override;
  Task lister();
};

}  // namespace arcade

// p2Mainscript: player 2 of the two-player scenes. H / F walk, T jumps, F / H turn; touches in the
// bottom third of the screen step it and the virtual "Jump" button jumps. Lasting the clock down to
// 10 seconds wins the stage.
#pragma once
#include "stages/duel/duelplayer.h"

namespace arcade {

struct p2MainscriptFields {
  static inline bool input = true;
  static inline bool onehit = false;
  static inline float speed = 0;
  static inline Ref<Animator> anim;
  static inline Vec3 jump{0, 0, 0};
};

class p2Mainscript : public duelplayer<p2Mainscript, p2MainscriptFields> {
public:
  void start() override;
  void update() override;
};

}  // namespace arcade

// minigamesmovement: player 1 of the two-player scenes. D / A walk, W or up jumps, A / D and the
// arrows turn (the arrows only turn); the on-screen buttons walk, turn and jump.
#pragma once
#include "core/shared/players.h"
#include "stages/duel/duelplayer.h"
#include "stages/kit/heldbuttons.h"

namespace arcade {

struct minigamesmovementFields : shared::minigamesmovement {
  static inline bool input = true;
  static inline bool onehit = false;
  static inline Ref<Animator> anim;
  static inline Vec3 jump{0, 0, 0};
  static inline const Gate inputGate{input, ShutBy::Countdown};
};

class minigamesmovement : public kit::heldbuttons<duelplayer<minigamesmovement, minigamesmovementFields>> {
public:
  void start() override;
  void update() override;

  void jumptrue() { jumpIfGrounded(); }
  void faceleft() {
    if (moveleft) turnLeft();
  }
  void faceright() {
    if (moveright) turnRight();
  }
};

}  // namespace arcade

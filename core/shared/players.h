// Class-wide fields of the player controllers that the shared rules touch: each controller's input
// gate (`input`: it reads keys, touches and buttons only while true), hit flag (`onehit`: a hazard
// counts only while true), speed, animation handle and jump vector. A controller class inherits its
// struct here, so `ballmobile::input` and `shared::ballmobile::input` are the same field; the continue
// countdown and the stage-won entry reach them without depending on the stage rooms.
#pragma once
#include "platform/visuals/animation.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace arcade::shared {

struct ballmobile {
  static inline bool input = true;
  static inline bool onehit = false;
  static inline float speed = 0;
  static inline Ref<Animator> anim;
  static inline Vec3 jump{0, 0, 0};
};

struct ballmobile2 {
  static inline bool input = true;
  static inline float speed = 0;
  static inline Ref<Animator> anim;
  static inline Vec3 jump{0, 0, 0};
};

struct ballstage6 {
  static inline bool input = true;
  static inline bool onehit = false;
  static inline float speed = 0;
  static inline Ref<Animator> anim;
  static inline Vec3 jump{0, 0, 0};
};

struct bombboss {
  static inline bool input = true;
  static inline bool onehit = true;
  static inline Ref<Animator> anim;
};

struct bombboss1 {
  static inline bool input = true;
  static inline bool onehit = true;
  static inline Ref<Animator> anim;
};

struct bombstage5 {
  static inline bool input = true;
};

// The walker of the runner stages: its hazard closes the gate; the fall pads of the stage props read
// its jump vector as the pull that makes it fall faster.
struct ball {
  static inline bool input = true;
  static inline Ref<Animator> anim;
  static inline Vec3 jump{0, 0, 0};
};

struct minigamesmovement {
  static inline bool input = true;
  static inline bool onehit = false;
  static inline float speed = 0;
  static inline Ref<Animator> anim;
};

}  // namespace arcade::shared

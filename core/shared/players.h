// Class-wide fields of the player controllers that rooms other than the controller's own reach: the
// walking fighter's (the race finish and the finish point), the walker's jump vector (the fall pads of
// the stage props) and the mini-game player's speed (the difficulty menus). A controller class
// inherits its struct here, so `ballmobile::input` and `shared::ballmobile::input` are the same
// field; the controller registers them with its own fields. The gates the stage rules shut from
// outside are declared beside their flags (core/stage/gate.h).
#pragma once
#include "core/stage/gate.h"
#include "platform/game.h"

namespace arcade::shared {

// The class-wide fields of a player controller, one set for each class that names itself as
// `Self`: its input gate, its hit flag, its walking speed, its animation handle (where hazards and
// finishes play its states) and its jump vector, as the program starts; the controller sets them
// when it starts. A controller of any room may take its set from here.
template <class Self>
struct controllerfields {
  static inline bool input = true;
  static inline bool onehit = false;
  static inline float speed = 0;
  static inline Ref<Animator> anim;
  static inline Vec3 jump{0, 0, 0};
};

// Registers a controller class's set as "Class.input" and so on.
template <class T>
void registerControllerFields(ClassBuilder<T>& c, bool hitFlag) {
  c.global("input", &T::input);
  if (hitFlag) c.global("onehit", &T::onehit);
  c.global("speed", &T::speed);
  c.global("anim", &T::anim);
  c.global("jump", &T::jump);
}

struct ballmobile : controllerfields<ballmobile> {
  static inline const Gate inputGate{input, ShutBy::Countdown};
  static inline const Gate hitGate{onehit, ShutBy::Win};  // a won stage takes no more hits
};

// The walker of the runner stages: its hazard closes the gate; the fall pads of the stage props read
// its jump vector as the pull that makes it fall faster.
struct ball {
  static inline bool input = true;
  static inline Ref<Animator> anim;
  static inline Vec3 jump{0, 0, 0};
};

struct minigamesmovement {
  static inline float speed = 0;
};

}  // namespace arcade::shared

// publishedanimation: props that publish their animation component in a class-wide `anim` at start,
// so other components play states on it; `startState` (empty for none) plays at once.
#pragma once
#include "platform/game.h"

namespace arcade {

template <class Self>
class publishedanimation : public Component {
public:
  static inline Ref<Animator> anim;

  void start() override {
    anim = gameObject()->animator.get();
    if (*Self::startState == '\0') return;
    if (Animator* a = anim.get()) a->play(Self::startState);
  }
};

class backleftanimation : public publishedanimation<backleftanimation> {
public:
  static constexpr const char* startState = "backleft";
};

class cubeanimation : public publishedanimation<cubeanimation> {
public:
  static constexpr const char* startState = "";
};

}  // namespace arcade

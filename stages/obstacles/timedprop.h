// timedprop: the obstacle props that play one animation state of their own object on a timetable
// counted from their own start, as one template over the table of each prop class:
//
//   state       the state played
//   firstWait   seconds from the start to the first play
//   pauses      the pauses after each play, in turn; empty: the state plays once
//
// Each class keeps its animation in its class-wide `anim`, taken by every instance as it starts, so
// with several instances of one class all their timetables drive the one that started last.
#pragma once
#include <span>

#include "platform/game.h"

namespace arcade {

template <class Self>
class timedprop : public Component {
public:
  static inline Ref<Animator> anim;

  void start() override {
    startCoroutine("Example");
    anim = gameObject()->animator.get();
  }

  Task Example() {
    co_await wait(Self::firstWait);
    const std::span<const float> pauses = Self::pauses;
    if (pauses.empty()) {
      play();
      co_return;
    }
    for (;;)
      for (float pause : pauses) {
        play();
        co_await wait(pause);
      }
  }

private:
  static void play() {
    if (Animator* a = anim.get()) a->play(Self::state);
  }
};

template <class T>
void registerTimedProp(ClassBuilder<T>& c) {
  c.global("anim", &T::anim);
  c.sequence("Example", &T::Example);
}

}  // namespace arcade

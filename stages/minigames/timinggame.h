// timinggame: the timing games as one template over what differs between them. A bar sweeps from 1
// down to 0 once a second, round and round; stopping it freezes the shown value, grades it on the
// grade board and schedules a fresh start of the game's scene. Each class supplies as constants:
//
//   keyboard     W stops and grades, Q lets the bar sweep again (otherwise the shootarrow button stops it)
//   resetDelay   seconds from a grade to the reload
//   sceneName    the scene that the reload loads
#pragma once
#include <string>

#include "platform/game.h"
#include "stages/minigames/animationplay.h"

namespace arcade {

// The grade of a stopped bar. The single-precision value is widened to double and compared with the
// decimal bounds, so the float nearest 0.53 (a little below it) still grades "perfect".
inline const char* timingGrade(float value) {
  const double v = value;
  if (v > 0.47 && v < 0.53) return "perfect";
  if ((v > 0.37 && v < 0.47) || (v > 0.53 && v < 0.63)) return "plus3";
  if ((v > 0.27 && v < 0.37) || (v > 0.63 && v < 0.73)) return "plus2";
  return "zero";
}

template <class Self>
class timinggame : public Component {
public:
  Ref<GameObject> slide;    // the on-screen slider, range 0 to 1
  float timeremaining = 1;  // the sweep
  float stop = 0;           // 0 the bar sweeps, 1 it is frozen

  void start() override {
    timeremaining = 1;
    stop = 0;
  }

  void update() override {
    if (stop <= 0) setSliderValue(slide.get(), timeremaining);
    if (timeremaining <= 0) timeremaining = 1;
    else timeremaining -= deltaTime();
    if constexpr (Self::keyboard) {
      if (keyDown(Key::W)) grade();
      if (keyDown(Key::Q)) stop = 0;
    }
  }

  void ResetScene() { loadScene(std::string(Self::sceneName)); }

protected:
  void grade() {
    stop = 1;
    if (Animator* a = animationplay::anim.get()) a->play(timingGrade(sliderValue(slide.get())));
    invoke("ResetScene", Self::resetDelay);
  }
};

template <class T>
void registerTimingGame(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("slide", &T::slide);
  c.template field<float>("timeremaining", &T::timeremaining);
  c.template field<float>("stop", &T::stop);
  c.method("ResetScene", &T::ResetScene);
}

}  // namespace arcade

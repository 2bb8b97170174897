// The goal triggers: touching one records level progress, wins the stage and shows its effects.
// Each stage of the chain has its own trigger class; they differ only in the progress they record.
#pragma once
#include "core/stage/LevelControlScript.h"
#include "platform/game.h"

namespace arcade {

// `Progress` is stored under "LevelPassed" when the value read at start is lower; `PlayerOnly`
// limits the win to objects tagged "Player" (the progress and effects come for any object).
template <int Progress, bool PlayerOnly = false>
class GoalTrigger : public Component {
public:
  int levelPassed = 0;
  Ref<GameObject> sound, effects;  // hidden in the scene until the goal is reached

  void start() override { levelPassed = prefs().getInt("LevelPassed", 0); }

  void onTriggerEnter(GameObject& other) override {
    if (levelPassed < Progress) prefs().setInt("LevelPassed", Progress);
    if (!PlayerOnly || other.tag == "Player")
      if (LevelControlScript* stage = LevelControlScript::instance.get()) stage->youWin();
    show(sound.get());
    show(effects.get());
  }
};

template <class T>
void registerGoalTrigger(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("sound", &T::sound);
  c.template field<Ref<GameObject>>("effects", &T::effects);
}

class CupScript6 : public GoalTrigger<1> {};
class CupScript2 : public GoalTrigger<2> {};
class CupScript3 : public GoalTrigger<3> {};
class CupScript4 : public GoalTrigger<4> {};
class CupScript : public GoalTrigger<6> {};

}  // namespace arcade

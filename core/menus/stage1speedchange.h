// stage1speedchange: difficulty buttons and keys that change the mini-game character's speed and
// the playback speed of its animation.
#pragma once
#include "platform/game.h"

namespace arcade {

class stage1speedchange : public Component {
public:
  // The scene character's animation, as a state machine and as a clip list. An object here has one
  // animation, which plays its states at one speed, so both name the same one.
  static inline Ref<Animator> animator;
  static inline Ref<Animator> anim;

  void start() override;
  void update() override;

  void easy();
  void veryeasy();
  void easymode1();
  void easymodeanimator();
  void veryeasymodeanimator();
  void normalmode();
  void normalmode1();
  void veryeasymode1();
  void easymodeanimator1();
  void veryeasymodeanimator1();
  void normalmodeanimator();
  void normalmodeanimator1();

private:
  static int clipCount();
  static void setClipSpeed(float speed);
  static void setAnimatorSpeed(float speed);
};

}  // namespace arcade

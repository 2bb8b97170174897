// duelplayer: what the two-player controllers share. A player walks along its own forward axis at
// `speed` units a second, with the sign of a command taken from its facing (`control` 1 faces right,
// 2 faces left); turning spins `man` half a turn, so with `man` being the player's own object a right
// command always heads for the same side of the screen. Jumps are one impulse of `jump` × `jumpForce`
// from a floor tagged "ground". Each controller class writes its own frame from these steps and
// inherits its class-wide gate, speed, animation handle and jump vector through `Fields`; footing, jump
// and walk step are the stage kit's.
#pragma once
#include "core/stage/rules.h"
#include "platform/game.h"
#include "stages/kit/controller.h"

namespace arcade {

template <class Self, class Fields>
class duelplayer : public kit::controller<Self>, public Fields {
public:
  static constexpr kit::Footing footing = kit::Footing::Ground;
  static constexpr float defaultJump = 1;
  static constexpr Vec3 walkAxis{0, 0, 1};

  bool left = false;      // facing left
  float control = 1;      // 1 facing right, 2 facing left
  Ref<GameObject> man;    // the object turned half a turn; the player's own when unset

protected:
  // What every controller's start sets: facing right, gate open, its body, jump vector and speed,
  // and the animation handle its walk plays on.
  void startPlayer(Animator* animation) {
    control = 1;
    Fields::input = true;
    this->takeBody();
    Fields::jump = {0, 2, 0};
    Fields::anim = animation;
    Fields::speed = 2;
  }

  // A walk step for a right (+1) or left (-1) command.
  void command(int direction) { this->walk(facing(direction) * Fields::speed); }
  void turnLeft() {
    if (!Fields::input || left) return;
    control = 2;
    left = true;
    turned()->rotate({0, -180, 0});
  }
  void turnRight() {
    if (!Fields::input || !left) return;
    control = 1;
    left = false;
    turned()->rotate({0, 180, 0});
  }
  void jumpIfGrounded() {
    if (Fields::input && this->isGrounded) this->jumpNow();
  }
  // Touches in the bottom third of the screen: the left third is a left command, the rest of the
  // width a right one, each a fixed step per frame along the walk axis (the one the keys walk).
  void touchSteps() {
    const float w3 = float(input().screenWidth() / 3), h3 = float(input().screenHeight() / 3);
    for (const Touch& t : input().touches()) {
      if (t.position.x < w3 && t.position.y < h3 && Fields::input) touchStep(-1);
      if (t.position.x > w3 && t.position.y < h3 && Fields::input) touchStep(+1);
    }
  }
  // A controller that lasts the clock down to 10 seconds wins, in every frame from then on.
  static void winOnTheClock() { stage::winWhenTheClockShows(10); }

private:
  static constexpr float kTouchStep = 0.125f;
  void touchStep(int direction) { this->step(Self::walkAxis * (facing(direction) * kTouchStep)); }
  // The signed direction of a command for the current facing.
  float facing(int direction) const { return control == 1 ? float(direction) : float(-direction); }
  GameObject* turned() { return man ? man.get() : this->gameObject(); }
};

// The scene fields of a two-player controller.
template <class T>
void registerDuelPlayer(ClassBuilder<T>& c) {
  c.template field<Ref<GameObject>>("man", &T::man);
  kit::registerController(c);
  c.template field<bool>("left", &T::left);
  c.template field<float>("control", &T::control);
}

}  // namespace arcade

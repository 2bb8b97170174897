// fighter: the three fighter controllers (walking, auto-walking, standing) as one template over the
// table of what differs between them. Each controller class supplies the table as constants:
//
//   walking        Walking::OnCommand, Forward or None
//   footing        kit::Footing::Ground ("ground" contacts), AnyContact, or FloorTags ("ground" / "ground2")
//   threeDKeys     the arrow-key layout applies while threeD::three is set
//   hitFlag        the class has `onehit`, set when the fighter starts
//   defaultJump    jumpForce before the scene or a floor sets it
//
// and inherits its class-wide gate struct from core/shared/players.h through the template. Footing,
// jump, walk step and the held buttons are the stage kit's.
#pragma once
#include "core/stage/LevelControlScript.h"
#include "platform/game.h"
#include "stages/fighter/threeD.h"
#include "stages/kit/controller.h"
#include "stages/kit/heldbuttons.h"

namespace arcade {

enum class Walking { OnCommand, Forward, None };
using kit::Footing;

template <class Self, class Gate>
class fighter : public kit::controller<Self>, public Gate, public kit::heldbuttons {
  using body = kit::controller<Self>;

public:
  static constexpr Vec3 walkAxis{0, 0, 1};  // its forward axis: the stage's rightward direction

  void jumptrue() {
    if (Gate::input && this->isGrounded) this->jumpNow();
  }

  void start() override {
    releaseButtons();
    if constexpr (Self::hitFlag) Gate::onehit = true;
    Gate::input = true;
    this->takeBody();
    Gate::jump = {0, 2, 0};
    Gate::anim = this->gameObject()->animator.get();
    Gate::speed = 3;
    Self::startPaces();
  }

  void update() override {
    this->gameObject()->setEulerAngles({0, 90, 0});
    if (keyDown(Key::R)) loadSceneAsync(activeSceneIndex());
    if (!Gate::input) return;  // only the reload key acts while the gate is closed
    if constexpr (Self::walking == Walking::OnCommand) {
      if (Self::threeDKeys && threeD::three) {
        if (moveright) this->walk(Gate::speed);
        if (moveleft) this->walk(-Gate::speed);
        if (key(Key::Up)) this->walk(Gate::speed);
        if (key(Key::Down)) this->walk(-Gate::speed);
        if (keyDown(Key::A) && this->isGrounded) this->jumpNow();
        return;
      }
      eachHeld([this](int d) { this->walk(float(d) * Gate::speed); });
    } else if constexpr (Self::walking == Walking::Forward) {
      // A won stage holds the runner at its goal (and the camera it carries) instead of running it off the
      // world; it stands still, so no stride carries it out of the goal and back in.
      if (stageWon()) {
        body::playState("idle");
        return;
      }
      this->walk(Gate::speed);
      eachHeld([this](int d) { this->walk(d > 0 ? Self::speed2 : Self::speed3); });
    }
    if (keyDown(Key::W) && this->isGrounded) this->jumpNow();
  }

protected:
  static void startPaces() {}
  static bool stageWon() {
    LevelControlScript* stage = LevelControlScript::instance.get();
    return stage && stage->timestop;
  }
};

// The scene field and button operations of a fighter class.
template <class T>
void registerFighter(ClassBuilder<T>& c, bool steering) {
  kit::registerController(c);
  c.method("jumptrue", &T::jumptrue);
  if (steering) kit::registerHeldButtons(c);
}

}  // namespace arcade

// fighter: the three fighter controllers (walking, auto-walking, standing) as one template over the
// table of what differs between them. Each controller class supplies the table as constants:
//
//   walking        Walking::OnCommand, Forward or None
//   footing        kit::Footing::Ground ("ground" contacts), AnyContact, or FloorTags ("ground" / "ground2")
//   threeDKeys     the arrow-key layout applies while threeD::three is set
//   hitFlag        the class has `onehit`, set when the fighter starts
//   defaultJump    jumpForce before the scene or a floor sets it
//
// and inherits its class-wide fields through the template: its struct in core/shared/players.h, or
// a set of its own from there. Footing, jump, walk step and the held buttons are the stage kit's.
#pragma once
#include "core/shared/players.h"
#include "core/stage/rules.h"
#include "platform/game.h"
#include "stages/fighter/threeD.h"
#include "stages/kit/controller.h"
#include "stages/kit/heldbuttons.h"

namespace arcade {

enum class Walking { OnCommand, Forward, None };
using kit::Footing;

template <class Self, class Fields>
class fighter : public kit::heldbuttons<kit::controller<Self>>, public Fields {
  using body = kit::controller<Self>;

public:
  static constexpr Vec3 walkAxis{0, 0, 1};  // its forward axis: the stage's rightward direction

  void jumptrue() {
    if (Fields::input && this->isGrounded) this->jumpNow();
  }

  void start() override {
    this->releaseButtons();
    if constexpr (Self::hitFlag) Fields::onehit = true;
    Fields::input = true;
    this->takeBody();
    Fields::jump = {0, 2, 0};
    Fields::anim = this->gameObject()->animator.get();
    Fields::speed = 3;
    Self::startPaces();
  }

  void update() override {
    this->gameObject()->setEulerAngles({0, 90, 0});
    if (keyDown(Key::R)) loadSceneAsync(activeSceneIndex());
    if (!Fields::input) return;  // only the reload key acts while the gate is closed
    if constexpr (Self::walking == Walking::OnCommand) {
      if (Self::threeDKeys && threeD::three) {
        if (this->moveright) this->walk(Fields::speed);
        if (this->moveleft) this->walk(-Fields::speed);
        if (key(Key::Up)) this->walk(Fields::speed);
        if (key(Key::Down)) this->walk(-Fields::speed);
        if (keyDown(Key::A) && this->isGrounded) this->jumpNow();
        return;
      }
      this->eachHeld([this](int d) { this->walk(float(d) * Fields::speed); });
    } else if constexpr (Self::walking == Walking::Forward) {
      // A won stage holds the runner at its goal (and the camera it carries) instead of running it off the
      // world; it stands still, so no stride carries it out of the goal and back in.
      if (stage::won()) {
        body::playState("idle");
        return;
      }
      this->walk(Fields::speed);
      this->eachHeld([this](int d) { this->walk(d > 0 ? Self::speed2 : Self::speed3); });
    }
    if (controls::pressed(controls::Action::Jump) && this->isGrounded) this->jumpNow();
  }

protected:
  static void startPaces() {}
};

// The class-wide fields, the scene field and the button operations of a fighter class.
template <class T>
void registerFighter(ClassBuilder<T>& c, bool steering) {
  shared::registerControllerFields(c, T::hitFlag);
  kit::registerController(c);
  c.method("jumptrue", &T::jumptrue);
  if (steering) kit::registerHeldButtons(c);
}

}  // namespace arcade

// fighter: the three fighter controllers (walking, auto-walking, standing) as one template over the
// table of what differs between them. Each controller class supplies the table as constants:
//
//   walking        Walking::OnCommand, Forward or None
//   footing        Footing::Ground ("ground" contacts), AnyContact, or FloorTags ("ground" / "ground2")
//   threeDKeys     the arrow-key layout applies while threeD::three is set
//   hitFlag        the class has `onehit`, set when the fighter starts
//   defaultJump    jumpForce before the scene or a floor sets it
//
// and inherits its class-wide gate struct from core/shared/players.h through the template.
#pragma once
#include "core/stage/LevelControlScript.h"
#include "platform/game.h"
#include "stages/fighter/threeD.h"

namespace arcade {

enum class Walking { OnCommand, Forward, None };
enum class Footing { Ground, AnyContact, FloorTags };

template <class Self, class Gate>
class fighter : public Component, public Gate {
public:
  bool moveright = false;  // the on-screen right button is held
  bool moveleft = false;   // the on-screen left button is held
  float jumpForce = Self::defaultJump;
  bool isGrounded = false;

  void moverighttrue() { moveright = true; }
  void moverightfalse() { moveright = false; }
  void moverlefttrue() { moveleft = true; }
  void moverleftfalse() { moveleft = false; }
  void jumptrue() {
    if (Gate::input && isGrounded) jumpNow();
  }

  void start() override {
    moveleft = moveright = false;
    if constexpr (Self::hitFlag) Gate::onehit = true;
    Gate::input = true;
    body_ = gameObject()->body.get();
    Gate::jump = {0, 2, 0};
    Gate::anim = gameObject()->animator.get();
    Gate::speed = 3;
    Self::startPaces();
  }

  void update() override {
    gameObject()->setEulerAngles({0, 90, 0});
    if (keyDown(Key::R)) loadSceneAsync(activeSceneIndex());
    if (!Gate::input) return;  // only the reload key acts while the gate is closed
    if constexpr (Self::walking == Walking::OnCommand) {
      if (moveright) walk(Gate::speed);
      if (moveleft) walk(-Gate::speed);
      if (Self::threeDKeys && threeD::three) {
        if (key(Key::Up)) walk(Gate::speed);
        if (key(Key::Down)) walk(-Gate::speed);
        if (keyDown(Key::A) && isGrounded) jumpNow();
        return;
      }
      if (key(Key::D)) walk(Gate::speed);
      if (key(Key::A)) walk(-Gate::speed);
    } else if constexpr (Self::walking == Walking::Forward) {
      // A won stage holds the runner at its goal (and the camera it carries) instead of running it off the
      // world; it stands still, so no stride carries it out of the goal and back in.
      if (stageWon()) {
        if (Animator* a = Gate::anim.get()) a->play("idle");
        return;
      }
      walk(Gate::speed);
      if (moveright) walk(Self::speed2);
      if (moveleft) walk(Self::speed3);
      if (key(Key::D)) walk(Self::speed2);
      if (key(Key::A)) walk(Self::speed3);
    }
    if (keyDown(Key::W) && isGrounded) jumpNow();
  }

  void onCollisionStay(const Collision& c) override {
    const std::string tag = c.other ? c.other->tag : std::string();
    if constexpr (Self::footing == Footing::Ground) {
      if (tag == "ground") isGrounded = true;
    } else if constexpr (Self::footing == Footing::AnyContact) {
      isGrounded = true;
    } else {
      if (tag == "ground") {
        isGrounded = true;
        jumpForce = 3;
      } else if (tag == "ground2") {
        isGrounded = true;
        jumpForce = 2;
        if (Animator* a = Gate::anim.get()) a->play("walk");
      }
    }
  }

  void onCollisionExit(const Collision&) override { isGrounded = false; }

protected:
  // A walk step at a signed pace (units per second) along the fighter's own forward axis.
  void walk(float pace) {
    gameObject()->translate({0, 0, pace * deltaTime()});
    if (Animator* a = Gate::anim.get()) a->play("walk");
  }
  void jumpNow() {
    if (body_) body_->addForce(Gate::jump * jumpForce, ForceMode::Impulse);
    isGrounded = false;
  }
  static void startPaces() {}
  static bool stageWon() {
    LevelControlScript* stage = LevelControlScript::instance.get();
    return stage && stage->timestop;
  }

  Rigidbody* body_ = nullptr;
};

// The scene field and button operations of a fighter class.
template <class T>
void registerFighter(ClassBuilder<T>& c, bool steering) {
  c.template field<float>("jumpForce", &T::jumpForce);
  c.method("jumptrue", &T::jumptrue);
  if (!steering) return;
  c.method("moverighttrue", &T::moverighttrue);
  c.method("moverightfalse", &T::moverightfalse);
  c.method("moverlefttrue", &T::moverlefttrue);
  c.method("moverleftfalse", &T::moverleftfalse);
}

}  // namespace arcade

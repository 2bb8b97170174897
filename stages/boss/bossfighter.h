// bossfighter: the fighter of the boss stages, one design over the class-wide fields of each stage's
// controller (`bombboss`, `bombboss1`). It walks left and right along its own x axis on held keys and
// buttons (which add up, each playing "walk"), jumps from "ground", and wins the stage once the
// stage clock shows 10 seconds or less: surviving the boss is the only way to win.
//   D / A walk, W jumps; buttons: moverighttrue/false, moverlefttrue/false, jumptrue.
#pragma once
#include "core/clock/Timermobile.h"
#include "core/stage/LevelControlScript.h"
#include "platform/game.h"

namespace arcade {

template <class Self, class Gate>
class bossfighter : public Component, public Gate {
public:
  static constexpr int kWinClock = 10;

  bool moveright = false, moveleft = false;
  bool isGrounded = false;
  float jumpForce = 1;

  void moverighttrue() { moveright = true; }
  void moverightfalse() { moveright = false; }
  void moverlefttrue() { moveleft = true; }
  void moverleftfalse() { moveleft = false; }
  void jumptrue() {
    if (Gate::input && isGrounded) jumpNow();
  }

  void start() override {
    moveleft = moveright = false;
    Gate::onehit = true;
    Gate::input = true;
    Self::jump = {0, 2, 0};
    Gate::anim = gameObject()->animator.get();
    Self::speed = 2;
    body_ = gameObject()->body.get();
  }

  void update() override {
    if (Gate::input) {
      if (moveright) walk(Self::speed);
      if (moveleft) walk(-Self::speed);
      if (key(Key::D)) walk(Self::speed);
      if (key(Key::A)) walk(-Self::speed);
      if (keyDown(Key::W) && isGrounded) jumpNow();
    }
    if (Timermobile::timeLeft <= kWinClock)
      if (LevelControlScript* stage = LevelControlScript::instance.get()) stage->youWin();
  }

  void onCollisionStay(const Collision& c) override {
    if (c.other && c.other->tag == "ground") isGrounded = true;
  }
  void onCollisionExit(const Collision&) override { isGrounded = false; }

private:
  void walk(float pace) {
    gameObject()->translate({pace * deltaTime(), 0, 0});
    if (Animator* a = Gate::anim.get()) a->play("walk");
  }
  void jumpNow() {
    if (body_) body_->addForce(Self::jump * jumpForce, ForceMode::Impulse);
    isGrounded = false;
  }
  Rigidbody* body_ = nullptr;
};

template <class T>
void registerBossFighter(ClassBuilder<T>& c) {
  c.template field<float>("jumpForce", &T::jumpForce);
  c.global("speed", &T::speed);
  c.global("jump", &T::jump);
  c.method("jumptrue", &T::jumptrue);
  c.method("moverighttrue", &T::moverighttrue);
  c.method("moverightfalse", &T::moverightfalse);
  c.method("moverlefttrue", &T::moverlefttrue);
  c.method("moverleftfalse", &T::moverleftfalse);
}

}  // namespace arcade

// grounded: the contact rule of the rolling ball: on the ground in every physics step that its body
// touches anything, off it as soon as any contact ends.
#pragma once
#include "platform/game.h"

namespace arcade {

class grounded : public Component {
public:
  bool isGrounded = false;

  void onCollisionEnter(const Collision&) override { isGrounded = true; }
  void onCollisionStay(const Collision&) override { isGrounded = true; }
  void onCollisionExit(const Collision&) override { isGrounded = false; }

protected:
  void jumpBy(Vec3 impulse) {
    if (Rigidbody* body = gameObject()->body.get()) body->addForce(impulse, ForceMode::Impulse);
    isGrounded = false;
  }
  void playState(const std::string& state) {
    if (Animator* a = gameObject()->animator.get()) a->play(state);
  }
};

}  // namespace arcade

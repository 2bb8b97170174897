// controller: the body every player controller of the stage kinds shares: its footing, its jump and
// its walk step, as one template over what the controller class supplies:
//
//   footing       Footing::Ground, AnyContact, AnyTouch or FloorTags (below)
//   defaultJump   jumpForce before the scene (or a floor) sets it
//   walkAxis      the axis of its own frame it walks along
//   jump          its class-wide jump vector
//   anim          its class-wide animation handle, if it has one (else its own animation plays)
//
// A jump is one impulse of `jump` x `jumpForce` and leaves the controller airborne until the next
// physics step with a contact its footing counts; a walk step moves it along its own axes and plays
// "walk".
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade::kit {

enum class Footing {
  Ground,      // a solid contact tagged "ground", in every physics step after its first
  AnyContact,  // any solid contact, in every physics step after its first
  AnyTouch,    // any solid contact, from its first physics step on
  FloorTags,   // "ground" (jumpForce 3) or "ground2" (jumpForce 2, and "walk" again), as Ground
};

template <class Self>
class controller : public Component {
public:
  float jumpForce = Self::defaultJump;
  bool isGrounded = false;

  void onCollisionEnter(const Collision&) override {
    if constexpr (Self::footing == Footing::AnyTouch) isGrounded = true;
  }
  void onCollisionStay(const Collision& c) override {
    if constexpr (Self::footing == Footing::AnyContact || Self::footing == Footing::AnyTouch) {
      isGrounded = true;
    } else {
      const std::string tag = c.other ? c.other->tag : std::string();
      if (tag == "ground") {
        isGrounded = true;
        if constexpr (Self::footing == Footing::FloorTags) jumpForce = 3;
      } else if (Self::footing == Footing::FloorTags && tag == "ground2") {
        isGrounded = true;
        jumpForce = 2;
        playState("walk");
      }
    }
  }
  void onCollisionExit(const Collision&) override { isGrounded = false; }

protected:
  // The rigid body that takes the jumps: the controller's own, fetched when it starts.
  void takeBody() { body_ = gameObject()->body.get(); }
  // A walk step at a signed pace (units per second) along the walk axis.
  void walk(float pace) { step(Self::walkAxis * (pace * deltaTime())); }
  // A walk step by a fixed move along the controller's own axes.
  void step(Vec3 move) {
    gameObject()->translate(move);
    playState("walk");
  }
  void jumpNow() {
    if (body_) body_->addForce(Self::jump * jumpForce, ForceMode::Impulse);
    isGrounded = false;
  }
  void playState(const std::string& state) {
    Animator* a = nullptr;
    if constexpr (requires { Self::anim; }) a = Self::anim.get();
    else a = gameObject()->animator.get();
    if (a) a->play(state);
  }

  Rigidbody* body_ = nullptr;
};

// The scene field every controller class has.
template <class T>
void registerController(ClassBuilder<T>& c) {
  c.template field<float>("jumpForce", &T::jumpForce);
}

}  // namespace arcade::kit

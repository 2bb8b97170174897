// isgrounded: publishes whether its object stands on something (any solid contact).
#pragma once
#include "platform/game.h"

namespace arcade {

class isgrounded : public Component {
public:
  static inline bool isGrounded = false;

  // A contact counts from its first physics step on.
  void onCollisionEnter(const Collision&) override { isGrounded = true; }
  void onCollisionStay(const Collision&) override { isGrounded = true; }
  void onCollisionExit(const Collision&) override { isGrounded = false; }
};

}  // namespace arcade

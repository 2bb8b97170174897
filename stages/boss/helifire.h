// helifire: the helicopter's guns. A double volley (a hit effect where each bullet strikes and a
// muzzle flash at each gun) every `timeLeft` seconds; `helifirestop` lengthens the pause to 50 s from
// the pause after the one already begun. The effects remove themselves once their particles played.
#pragma once
#include "platform/game.h"

namespace arcade {

class helifire : public Component {
public:
  static inline float timeLeft = 0.1f;  // the pause between two volleys
  static constexpr float kStoppedPause = 50;

  const ObjectTemplate* EnemyHitEffect = nullptr;
  const ObjectTemplate* MuzzleFlash = nullptr;
  Ref<GameObject> hitplace, hitplace2, flashpoint, flashpoint2;

  void start() override;
  void helifirestop() { timeLeft = kStoppedPause; }
  Task Test();
  Task LoseTime();

private:
  void spawn(const ObjectTemplate* effect, const Ref<GameObject>& at);
};

}  // namespace arcade

// The target's hit points. Every change adds its delta, without bounds; all but the first overload
// also release a flying number at a position: the signed delta (or a given text), green for healing
// and red otherwise (or a given colour), pushed by the default force or a given one, each axis
// scattered by a random amount.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class HPScript : public Component {
public:
  float HP = 0;
  const ObjectTemplate* HPParticle = nullptr;  // the number particle
  Vec3 DefaultForce{0, 1, 0};
  float DefaultForceScatter = 0.5f;

  void ChangeHP(float Delta);
  void ChangeHP(float Delta, Vec3 Position);
  void ChangeHP(float Delta, Vec3 Position, Color ThisColor);
  void ChangeHP(float Delta, Vec3 Position, Vec3 Force, float ForceScatter);
  void ChangeHP(float Delta, Vec3 Position, Vec3 Force, float ForceScatter, Color ThisColor);
  void ChangeHP(float Delta, Vec3 Position, const std::string& text);
  void ChangeHP(float Delta, Vec3 Position, Vec3 Force, float ForceScatter, const std::string& text);
  void ChangeHP(float Delta, Vec3 Position, Vec3 Force, float ForceScatter, Color ThisColor, const std::string& text);
  void ChangeHP(float Delta, Vec3 Position, Color ThisColor, const std::string& text);

  // "+3", "-3", "0", "+2.5".
  static std::string signedNumber(float delta);
  // Green above 0, red otherwise.
  static Color colorBySign(float delta);

private:
  void release(float delta, Vec3 position, Vec3 force, float scatter, Color color, const std::string& text);
};

}  // namespace arcade

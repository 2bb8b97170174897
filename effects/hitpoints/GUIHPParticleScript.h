// The "HP Particle Settings" panel down the left: the numbers' fade speed, the kind of number
// (default, custom colour, custom force, both) with its own colour and force sliders.
#pragma once
#include <string>

#include "platform/game.h"

namespace arcade {

class GUIHPParticleScript : public Component {
public:
  const ObjectTemplate* HPP = nullptr;  // the number particle template
  Ref<GameObject> Player;               // the target
  int ChangeHPType = 0;                 // 0 to 3; the panel never picks the custom text
  std::string HPParticleTypeName = "Default Color & Force";
  float CR = 0.25f, CG = 1, CB = 0;
  Vec3 Force{0, 250, 0};
  float ForceScatter = 50;
  float FadeSpeed = 2.5f;

  void onGUI() override;

private:
  float colorSliders(const gui::Scaled& at, float x, float y);
  float forceSliders(const gui::Scaled& at, float x, float y);
};

}  // namespace arcade

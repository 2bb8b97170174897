// The scene's directional light: it shines along its object's +Z and, in the window, casts shadows
// through a shadow map. Scenes without a light keep a fixed soft light and no shadows.
#pragma once
#include "platform/visuals/render.h"

namespace arcade {

struct Light {
  Color color{1, 1, 1, 1};
  float intensity = 1;
  bool shadows = true;
  // How far (scene units) a surface may lie behind the nearest one the light sees and still count as
  // lit, on top of the shadow map's own texel margin. Too much and shadows come loose from the objects
  // that cast them. Held within 0 and 2 when drawn.
  float shadowBias = 0.05f;
  float shadowStrength = 0.8f;  // 0: shadows invisible, 1: shadowed parts get no direct light
};

}  // namespace arcade

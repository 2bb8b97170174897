/*
 * Finds the label once, then fades it step by step; the fade runs on without a label, so the
 * object is still removed in the end.
 */
#include "effects/hitpoints/HPParticleScript.h"

#include <algorithm>

namespace arcade {

void HPParticleScript::start() { HPLabel = gameObject()->findChild("HPLabel"); }

void HPParticleScript::fixedUpdate() {
  // At FadeSpeed 2.5 and a 0.02 s step 95% is kept each time, so 1 falls below 0.005 after 104
  // steps, about 2 seconds.
  Alpha += (0 - Alpha) * std::clamp(FadeSpeed * deltaTime(), 0.0f, 1.0f);
  if (GameObject* label = HPLabel.get(); label && label->ui) label->ui->color.a = Alpha;
  if (Alpha < 0.005f) destroy(gameObject());
}

ARCADE_COMPONENT(HPParticleScript) {
  c.field("Alpha", &HPParticleScript::Alpha);
  c.field("FadeSpeed", &HPParticleScript::FadeSpeed);
}

}  // namespace arcade

// MatsuriSoundController: rings a random clip as a one-shot once the game time passes the mark.
#include "core/audio/MatsuriSoundController.h"

namespace arcade {

void MatsuriSoundController::start() { timeNextRing = float(gameTime()); }

void MatsuriSoundController::update() {
  float now = float(gameTime());
  if (now <= timeNextRing) return;
  size_t r = size_t(randomInt(0, 4));
  if (AudioSource* s = gameObject()->sound(0); s && r < MatsuriSounds.size()) s->playOneShot(MatsuriSounds[r]);
  timeNextRing = now + randomFloat(minGap, maxGap);
}

ARCADE_COMPONENT(MatsuriSoundController) { c.field("MatsuriSounds", &MatsuriSoundController::MatsuriSounds); }

}  // namespace arcade

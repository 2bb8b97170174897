// Particle effects: playing is recorded; the window draws the billboards.
#include "platform/particles.h"

#include "platform/engine.h"

namespace arcade {

void ParticleEffect::play() {
  Engine* e = Engine::current();
  if (!e) return;
  startedAt = e->time();
  e->recordParticles(owner);
}

void ParticleEffect::stop() { startedAt = -1; }

bool ParticleEffect::isPlaying() const {
  Engine* e = Engine::current();
  return e && startedAt >= 0 && e->time() - startedAt < lifetime;
}

}  // namespace arcade

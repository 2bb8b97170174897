// Particle effects: playing is written in the journal; the window draws the billboards.
#include "platform/visuals/particles.h"

#include "platform/records/journal.h"
#include "platform/base/owner.h"

namespace arcade {

void ParticleEffect::play() {
  if (!playback) return;
  startedAt = playback->time();
  playback->journal().particles(nameOf(owner));
}

void ParticleEffect::stop() { startedAt = -1; }

bool ParticleEffect::isPlaying() const {
  return playback && startedAt >= 0 && playback->time() - startedAt < lifetime;
}

}  // namespace arcade

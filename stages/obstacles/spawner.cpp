// The one-time random spawn.
#include "stages/obstacles/spawner.h"

namespace arcade {

// Spawns once: start sets on to 1, and clearing it here keeps later frames idle.
void spawner::update() {
  if (on >= 1) SpawnRandom();
  on = 0;
}

void spawner::SpawnRandom() {
  if (spawnees.empty()) return;  // nothing to draw from
  // The member randomInt hides the function, hence the arcade:: qualifier; three spawnees need an
  // index from 0 to 2.
  randomInt = arcade::randomInt(0, int(spawnees.size()));
  GameObject* at = spawnPos ? spawnPos.get() : gameObject();
  instantiate(spawnees[size_t(randomInt)], at->position(), at->rotation());
}

ARCADE_COMPONENT(spawner) {
  c.field("spawnees", &spawner::spawnees);
  c.field("spawnPos", &spawner::spawnPos);
  c.method("SpawnRandom", &spawner::SpawnRandom);
}

}  // namespace arcade

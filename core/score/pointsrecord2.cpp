// pointsrecord2: loads "abc" at start; the player touching it stores a beaten best score.
#include "core/score/pointsrecord2.h"

#include "core/score/pointsrecord.h"

namespace arcade {

void pointsrecord2::start() { pointsrecord::loadBest(); }

void pointsrecord2::onTriggerEnter(GameObject& other) {
  if (other.tag == "Player") pointsrecord::keepBest();
}

ARCADE_COMPONENT(pointsrecord2) {}

}  // namespace arcade

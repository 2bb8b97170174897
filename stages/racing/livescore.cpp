// The row reads the running score once at the start of each frame and labels it with the racing
// name from the mail form's name entry.
#include "stages/racing/livescore.h"

#include <limits>

#include "core/score/highscores.h"

namespace arcade {

namespace {
constexpr float kStartPlace = 88;
constexpr float kCreditPerPlace = 3;
constexpr float kPickupsBeforeClimbing = 13;

struct Floor {
  float upToScore;
  float bestPlace;
};
// Rows must stay in ascending order of upToScore, because floorFor takes the first one that fits.
constexpr Floor kFloors[] = {{11800, 55}, {14700, 45}, {19700, 35}, {22700, 25}, {25400, 15}, {27400, 5}};

void restartList() {
  if (Animator* a = livescore::animator.get()) a->play("scoreanimation");
}
}  // namespace

// Upper bounds are inclusive: 11800 gives 55, 11801 gives 45. Past the last row it returns minus
// infinity, so the clamp in update never applies.
float livescore::floorFor(float score) {
  for (const Floor& f : kFloors)
    if (score <= f.upToScore) return f.bestPlace;
  return -std::numeric_limits<float>::infinity();
}

void livescore::start() {
  correction = 0;
  ballbounce = gameObject()->sound(0);
  youloose = false;
  playerposition = kStartPlace;
  animator = gameObject()->animator.get();
  movelist = 0;
  // Speed 0 holds the list still until lister runs it.
  if (Animator* a = animator.get()) a->speed = 0;
}

void livescore::update() {
  const float score = highscores::highscore;
  const float floor = floorFor(score);
  if (playerposition < floor) playerposition = floor;
  // At score 0 this runs every frame, so the pickup count cannot build up before the first points.
  if (score == 0) {
    playerposition = kStartPlace;
    restartList();
    correction = 0;
  }
  // The flag is cleared here so that one loss resets the row once.
  if (youloose) {
    restartList();
    playerposition = kStartPlace;
    youloose = false;
  }
  if (movelist >= kCreditPerPlace && correction >= kPickupsBeforeClimbing) {
    startCoroutine("lister");
    // Only the price of one place is taken, so the rest carries over: a credit of 7 climbs now,
    // leaves 4, and climbs again next frame.
    movelist -= kCreditPerPlace;
    // The clamp has already run this frame. At score 11000 and place 55 this shows 54, and the
    // next update returns it to 55 with the credit spent.
    playerposition -= 1;
    if (AudioSource* s = ballbounce.get()) s->play();
  }
  setText(yourscore.get(), shared::username::thename + std::string(7, ' ') + formatNumber(score) + std::string(10, ' ') +
                               formatNumber(playerposition));
}

Task livescore::lister() {
  if (Animator* a = animator.get()) a->speed = 1;
  co_await wait(1);
  if (Animator* a = animator.get()) a->speed = 0;
  co_await wait(0.01f);
}

ARCADE_COMPONENT(livescore) {
  c.field("yourscore", &livescore::yourscore);
  c.global("playerposition", &livescore::playerposition);
  c.global("ballbounce", &livescore::ballbounce);
  c.global("animator", &livescore::animator);
  c.sequence("lister", &livescore::lister);
}

}  // namespace arcade

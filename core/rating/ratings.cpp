// ratings: rates in every frame while shown; each rating lights its stars 0.4 s apart.
#include "core/rating/ratings.h"

#include "core/stage/nextscene.h"

#include "core/audio/audioscript.h"
#include "core/clock/Timermobile.h"
#include "core/clock/hearts.h"

namespace arcade {

// Anything outside 1 to 3 hearts, or no time left, earns 0, which also keeps the table index in
// range. Two hearts with 47 seconds read row 1, column 1: 3 stars.
int ratings::starsFor(int hearts, int seconds) {
  if (seconds <= 0 || hearts < 1 || hearts > 3) return 0;
  // Columns: 50 or more, 45 to 49, 35 to 44, 1 to 34.
  static constexpr int kTable[3][4] = {{3, 2, 1, 1}, {4, 3, 2, 1}, {5, 4, 3, 2}};
  int column = seconds >= 50 ? 0 : seconds >= 45 ? 1 : seconds >= 35 ? 2 : 3;
  return kTable[hearts - 1][column];
}

void ratings::start() {
  sceneIndex = activeSceneIndex();
  afterWin = nextscene::wayOn();
}

void ratings::update() {
  static const char* const kSequences[] = {"", "waiter1", "waiter2", "waiter3", "waiter4", "waiter5"};
  // With 0 stars nothing starts, so the empty first name is never used.
  if (int n = starsFor(hearts::health, Timermobile::timeLeft)) startCoroutine(kSequences[n]);
}

// The first star shows at once and star i after i gaps, so the fifth comes 1.6 s into a run. Only
// the first `withSound` stars may sound.
Task ratings::light(int count, int withSound, bool waitAfter) {
  Ref<GameObject> stars[] = {star1, star2, star3, star4, star5};
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await wait(starGap);
    show(stars[i].get());
    // The panel starts a run every frame while it rates; each star sounds once, not once per run.
    if (i < withSound && !(sounded & (1u << i))) {
      // Marked before the source is looked up, so a star with no source to play is not tried
      // again.
      sounded |= 1u << i;
      if (AudioSource* s = audioscript::starscollected.get()) s->play();
    }
  }
  if (waitAfter) co_await wait(starGap);
}

Task ratings::waiter1() { return light(1, 0, true); }
Task ratings::waiter2() { return light(2, 0, false); }
Task ratings::waiter3() { return light(3, 0, false); }
Task ratings::waiter4() { return light(4, 0, false); }
// Only the five-star rating has sound, on its first three stars.
Task ratings::waiter5() { return light(5, 3, false); }

// Starts the sequence registered as "nextstage", which is nextstageDelay(), not this method again.
void ratings::nextstage() { startCoroutine("nextstage"); }

Task ratings::nextstageDelay() {
  co_await wait(1);
  // Uses the scene index and way on that start() stored.
  nextscene::goOn(afterWin, sceneIndex);
}

void ratings::retry() {}

ARCADE_COMPONENT(ratings) {
  c.field("star1", &ratings::star1);
  c.field("star2", &ratings::star2);
  c.field("star3", &ratings::star3);
  c.field("star4", &ratings::star4);
  c.field("star5", &ratings::star5);
  c.method("nextstage", &ratings::nextstage);
  c.method("retry", &ratings::retry);
  c.sequence("waiter1", &ratings::waiter1);
  c.sequence("waiter2", &ratings::waiter2);
  c.sequence("waiter3", &ratings::waiter3);
  c.sequence("waiter4", &ratings::waiter4);
  c.sequence("waiter5", &ratings::waiter5);
  c.sequence("nextstage", &ratings::nextstageDelay);
}

}  // namespace arcade
